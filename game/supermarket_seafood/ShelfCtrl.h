// ShelfCtrl: the base of the shelf-like objects of the supermarket floor (fridge, machines).
#pragma once

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class ShelfCtrl : public engine::Script {
  QUIMBEL_COMPONENT(ShelfCtrl, engine::Script)
};
