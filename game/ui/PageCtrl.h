// PageCtrl: hooks of one page of a PageSlider, called when the page is shown or hidden.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

class PageCtrl : public engine::MonoBehaviour {
  QUIMBEL_COMPONENT(PageCtrl, engine::MonoBehaviour)
 public:
  virtual void ShowPage() {}
  virtual void HidePage() { gameObject().SetActive(false); }
};
