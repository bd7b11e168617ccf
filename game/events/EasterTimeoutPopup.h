// EasterTimeoutPopup: offered when a falling-egg round's time is up. The round is frozen (time
// scale 0) while it is open; continue buys the bonus time with a rewarded video, no thanks ends
// the round. The result is delivered once per showing, false unless the video paid.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

class EasterTimeoutPopup : public Popup {
  QUIMBEL_COMPONENT(EasterTimeoutPopup, Popup)
 public:
  static constexpr const char* VIDEO_PLACEMENT = "buy-time-mini-game-easter";

  engine::Ref<engine::Button> _continueBtn;
  engine::Ref<engine::Button> _noThanksBtn;

  void Fields(engine::FieldVisitor& v) override;

  void ShowPopup(std::function<void(bool)> result, std::function<void()> callbackOnComplete = nullptr);
  using Popup::ShowPopup;
  void HidePopup(std::function<void()> callbackOnComplete) override;

  void OnPressContinue();
  void OnPressNoThanks();

 protected:
  void Awake() override;

 private:
  void Deliver(bool value);

  std::function<void(bool)> _resultCallback;
};
