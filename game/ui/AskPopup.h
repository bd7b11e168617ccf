// AskPopup: a yes/no question. Yes answers true after the exit animation; the close button and
// the overlay answer false at the tap. The medium-rectangle ad is on screen while it is open,
// except while an audio icon ad plays.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "game/ui/MrecLayout.h"
#include "game/ui/Popup.h"

class AskPopup : public Popup {
  QUIMBEL_COMPONENT(AskPopup, Popup)

 public:
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Button> _okBtn;
  MrecLayout::Parts _contentByMrecs;
  std::function<void(bool)> _result;

  void Fields(engine::FieldVisitor& v) override;

  // No text keeps the previous question; callOnDone runs when the opening has finished.
  void ShowPopup(std::optional<std::string> text, std::function<void(bool)> result,
                 std::function<void()> callOnDone = {});
  using Popup::ShowPopup;
  void HidePopup(std::function<void()> callbackOnComplete) override;

 protected:
  void Awake() override;

 private:
  void Answer(bool value);
};
