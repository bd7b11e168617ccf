// FishingEvent: the fishing half of the seafood screen; StartSpawnAndBG switches it on.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class FishingEvent : public engine::Script {
  QUIMBEL_COMPONENT(FishingEvent, engine::Script)
 public:
  void StartSpawnAndBG() { gameObject().SetActive(true); }
};
