// Popup: the base of every dialog. A dialog has the direct children "Overlay" (a canvas group,
// optionally a button) and "Popup" (a UIAnim with its intro and outro, holding "HideBtn").
// Opening and closing fade the overlay beside the animation, lock the close buttons while it
// runs, keep the run's list of open dialogs and fire a one-shot closed event. A dialog opened
// later is drawn, and takes touches, in front of the sibling dialogs open before it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/UIAnim.h"

class Popup : public engine::Script {
  QUIMBEL_COMPONENT(Popup, engine::Script)

 public:
  engine::Event<> onClosed;  // every handler runs once after the dialog has closed, then it is emptied
  engine::Ref<engine::Button> _hideBtn;
  engine::Ref<engine::Button> _overlayBtn;
  engine::Ref<engine::CanvasGroup> _overlay;
  engine::Ref<UIAnim> _popup;
  engine::AudioClip* _popupSound = nullptr;
  engine::Ease _fadeEase = engine::Ease::OutExpo;

  void Fields(engine::FieldVisitor& v) override;

  // The run's open dialogs, oldest first.
  static void AddActivePopup(Popup* popup);     // appends, also when already there
  static void RemoveActivePopup(Popup* popup);  // the first occurrence
  static Popup* GetLastActivePopup();           // null when none is open
  static void HideAllPopups();                  // closes each (no callback), over a copy
  static const std::vector<engine::Ref<Popup>>& ActivePopups();

  // References: the field when set and alive, else looked up once and kept.
  UIAnim* PopupAnim();             // UIAnim of the direct child "Popup"
  engine::CanvasGroup* Overlay();  // canvas group of the direct child "Overlay"
  engine::Button* HideBtn();       // button of "HideBtn" under _popup
  engine::Button* OverlayBtn();    // button on the overlay's object

  // Opens; the callback runs once the intro has ended and the close buttons are unlocked.
  virtual void ShowPopup(std::function<void()> callbackOnComplete);
  // Closes; the callback runs at the outro's end, while the dialog is still active, then the
  // dialog deactivates and onClosed fires.
  virtual void HidePopup(std::function<void()> callbackOnComplete);

 protected:
  void Awake() override;  // subclasses call this first, then wire their own buttons
  virtual void LoadReferences();
  virtual void SetInteractableHideButton(bool active);

 private:
  void WireClose(engine::Button* button);
  void RaiseAboveOpenDialogs();
  void FadeOverlay(float to, float duration);

  std::vector<engine::Ref<engine::Button>> wired_;  // buttons given the close handler
  engine::Tween fade_;
};
