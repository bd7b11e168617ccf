// HideElement: added at run time to the objects the cheat panel lists by tag; shows or hides
// its object through a canvas group whenever the panel's state changes (hidden at the start).
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

class HideElement : public engine::Script {
  QUIMBEL_COMPONENT(HideElement, engine::Script)
 public:
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  static std::vector<engine::Ref<HideElement>>& _hideElements();  // every live instance
  void ChangeElementState(bool state);                            // alpha 1 when shown, 0 when hidden

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Event<bool>::Token listening_ = 0;
};
