// RefillHeartPopup: offered when the player starts a round without hearts; a rewarded video gives
// a set number of hearts.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

class RefillHeartPopup : public Popup {
  QUIMBEL_COMPONENT(RefillHeartPopup, Popup)
 public:
  static constexpr const char* VIDEO_PLACEMENT = "easter-refill-hear";

  engine::Ref<engine::Button> _refillBtn;
  engine::Ref<engine::Text> _heartAmountTxt;
  int _heartAmount = 3;

  void Fields(engine::FieldVisitor& v) override;
  void OnPressRefill();

 protected:
  void Awake() override;
  void OnEnable() override;
};
