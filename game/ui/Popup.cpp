/*
 * Runs a dialog's opening and closing. ShowPopup puts the dialog in front, lists it, locks the
 * close buttons and starts fade, intro and sound; HidePopup unlists it, locks them again and
 * starts fade and outro. The rest happens in a hook run at the animation's end, or at once when
 * there is no animated part. Both work on the reference fields as they stand, without the lookups
 * in PopupAnim and Overlay.
 */
#include "game/ui/Popup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"

namespace {
struct OpenPopups {
  std::vector<engine::Ref<Popup>> list;
};
std::vector<engine::Ref<Popup>>& Popups() { return engine::RunLocal<OpenPopups>().list; }
}  // namespace

void Popup::Fields(engine::FieldVisitor& v) {
  v.Field("_hideBtn", _hideBtn);
  v.Field("_overlayBtn", _overlayBtn);
  v.Field("_overlay", _overlay);
  v.Field("_popup", _popup);
  v.Field("_popupSound", _popupSound);
  v.Field("_fadeEase", _fadeEase);
}

void Popup::AddActivePopup(Popup* popup) { Popups().emplace_back(popup); }

void Popup::RemoveActivePopup(Popup* popup) {
  auto& list = Popups();
  auto it = std::find_if(list.begin(), list.end(), [popup](const engine::Ref<Popup>& p) { return p.Get() == popup; });
  if (it != list.end()) list.erase(it);
}

Popup* Popup::GetLastActivePopup() {
  auto& list = Popups();
  return list.empty() ? nullptr : list.back().Get();
}

void Popup::HideAllPopups() {
  // HidePopup removes its dialog from the live list, which would upset a loop over that list.
  auto copy = Popups();
  for (const auto& p : copy)
    if (p) p->HidePopup(nullptr);
}

const std::vector<engine::Ref<Popup>>& Popup::ActivePopups() { return Popups(); }

UIAnim* Popup::PopupAnim() {
  if (!_popup) {
    if (engine::GameObject* child = gameObject().FindChild("Popup")) _popup = child->GetComponent<UIAnim>();
  }
  return _popup.Get();
}

engine::CanvasGroup* Popup::Overlay() {
  if (!_overlay) {
    if (engine::GameObject* child = gameObject().FindChild("Overlay"))
      _overlay = child->GetComponent<engine::CanvasGroup>();
  }
  return _overlay.Get();
}

engine::Button* Popup::HideBtn() {
  // Looks under _popup as it stands, so that must be set first; LoadReferences sees to it by
  // calling PopupAnim before this.
  if (!_hideBtn && _popup) {
    if (engine::GameObject* child = _popup->gameObject().FindChild("HideBtn"))
      _hideBtn = child->GetComponent<engine::Button>();
  }
  return _hideBtn.Get();
}

engine::Button* Popup::OverlayBtn() {
  if (!_overlayBtn) {
    if (engine::CanvasGroup* overlay = Overlay()) _overlayBtn = overlay->GetComponent<engine::Button>();
  }
  return _overlayBtn.Get();
}

void Popup::LoadReferences() {
  if (!PopupAnim()) engine::Log::Info("Can't load: PopupAnim");
  if (!Overlay()) engine::Log::Info("Can't load: Overlay");
  if (!HideBtn()) engine::Log::Info("Can't load: HideBtn");
  if (!OverlayBtn()) engine::Log::Info("Can't load: OverlayBtn");
}

void Popup::Awake() {
  WireClose(HideBtn());
  WireClose(OverlayBtn());
}

void Popup::WireClose(engine::Button* button) {
  if (!button) return;
  // Skips a button already bound, for example when one button serves as both close and overlay
  // button; a second handler would close twice on one tap.
  for (const auto& w : wired_)
    if (w.Get() == button) return;
  wired_.emplace_back(button);
  engine::BindClick(button, this, &Popup::HidePopup, nullptr);
}

void Popup::SetInteractableHideButton(bool active) {
  if (_hideBtn) _hideBtn->SetInteractable(active);
  if (_overlayBtn) _overlayBtn->SetInteractable(active);
}

void Popup::FadeOverlay(float to, float duration) {
  engine::CanvasGroup* overlay = _overlay.Get();
  if (!overlay) return;
  // One fade at a time: a close during the opening takes the overlay over from where it is.
  fade_.Kill();
  // Both lambdas check this reference, as the overlay may be destroyed while the fade runs.
  engine::Ref<engine::CanvasGroup> g(overlay);
  fade_ = engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                             [g](float a) {
                               if (g) g->SetAlpha(a);
                             },
                             to, duration)
              .SetEase(_fadeEase)
              .SetUpdate(true)  // unscaled, so that a dialog over a frozen round still dims it
              .SetTarget(&overlay->gameObject());
}

// Moves this dialog just behind the last open sibling dialog drawn after it; what follows the
// dialogs under the same parent (transitions, the touch blocker) stays in front.
void Popup::RaiseAboveOpenDialogs() {
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  int last = -1;
  for (const auto& ref : Popups()) {
    Popup* other = ref.Get();
    if (other && other != this && other->transform().parent() == parent)
      last = std::max(last, other->transform().GetSiblingIndex());
  }
  // With this dialog at 1, open siblings at 2 and 4 and a touch blocker at 5, it moves to 4, the
  // sibling there drops to 3 and the blocker stays at 5. With no open sibling, last is -1 and
  // nothing moves.
  if (last > transform().GetSiblingIndex()) transform().SetSiblingIndex(last);
}

void Popup::ShowPopup(std::function<void()> callbackOnComplete) {
  RaiseAboveOpenDialogs();
  AddActivePopup(this);
  SetInteractableHideButton(false);
  gameObject().SetActive(true);
  UIAnim* anim = _popup.Get();
  IIntro* intro = anim ? anim->Intro() : nullptr;
  // The fade takes the intro's length so that both end together, or 0 without an intro.
  FadeOverlay(1.0f, intro ? intro->IntroDuration() : 0.0f);
  engine::Ref<Popup> self(this);
  auto hook = [self, callbackOnComplete] {
    if (self) self->SetInteractableHideButton(true);
    if (callbackOnComplete) callbackOnComplete();
  };
  if (anim) {
    anim->ShowIntro(hook);
  } else {
    engine::Log::Error("Popup on '{}' has no animated part", path());
  }
  if (_popupSound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(_popupSound);
  }
  // Nothing else would call the hook in this case, and the close buttons would stay locked.
  if (!anim) hook();
}

void Popup::HidePopup(std::function<void()> callbackOnComplete) {
  // Done before the outro, not at its end, so this entry is already gone from ActivePopups while
  // the dialog animates away.
  RemoveActivePopup(this);
  SetInteractableHideButton(false);
  UIAnim* anim = _popup.Get();
  IOuttro* outtro = anim ? anim->Outtro() : nullptr;
  FadeOverlay(0.0f, outtro ? outtro->OuttroDuration() : 0.0f);
  engine::Ref<Popup> self(this);
  auto hook = [self, callbackOnComplete] {
    if (self) self->SetInteractableHideButton(true);
    if (callbackOnComplete) callbackOnComplete();
    // The callback may have destroyed the dialog, so the reference is checked again before further
    // use.
    if (!self) return;
    self->gameObject().SetActive(false);
    self->onClosed.Invoke();
    self->onClosed.Clear();  // handlers added during the delivery are dropped too
  };
  if (anim) {
    anim->ShowOutro(hook);
  } else {
    engine::Log::Error("Popup on '{}' has no animated part", path());
    hook();
  }
}
