// DoorPanel: two door halves that close over the screen at once and slide open when the player
// taps; the swap runs at the tap, before the doors move.
#pragma once

#include <functional>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IPanel.h"

class DoorPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(DoorPanel, engine::Script)

 public:
  engine::Ref<engine::Button> _tapOpenBtn;
  engine::Ref<engine::RectTransform> _leftDoor;
  engine::Ref<engine::RectTransform> _rightDoor;
  float _time = 0.4f;
  engine::Ease _openEase = engine::Ease::Linear;
  engine::Ease _closeEase = engine::Ease::Linear;
  float _xLeftOrigin = 0.0f;  // half the left half's width, measured at creation
  float _xRightOrigin = 0.0f;

  void Fields(engine::FieldVisitor& v) override;

  void ShowIntro(std::function<void()> onCompleted) override {}
  void ShowOuttro(std::function<void()> onCompleted) override {}
  // Activates with the doors closed and the tap target shown; a tap runs onOpen, then opens.
  virtual void ShowDoor(std::function<void()> onOpen);
  // Both activate the panel and cancel its tweens; with playAnim the halves slide over _time.
  void OpenDoor(bool playAnim);  // the panel deactivates when the right half has opened
  void CloseDoor(bool playAnim);

 protected:
  void Awake() override;

 private:
  void OnTap();
  void Slide(bool open, bool playAnim);

  std::function<void()> _onOpen;
};
