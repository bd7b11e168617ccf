// PageCtrl: hooks of one page of a PageSlider, called when the page is shown or hidden.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class PageCtrl : public engine::Script {
  QUIMBEL_COMPONENT(PageCtrl, engine::Script)
 public:
  virtual void ShowPage() {}
  virtual void HidePage() { gameObject().SetActive(false); }
};
