/*
 * Plays one run of the bottle animation under two separate speeds. The track entry's speed is
 * zeroed at "showup" until the confirm, and the animation state's speed follows the drag once the
 * bottom bar is gone. The bottle moves only while both are 1. OnSelectItem starts the entry,
 * OnPressDoneBtn releases it, and OnComplete ends the step, with confirmed_ telling the callbacks
 * which side of the confirm they are on.
 */
#include "game/cooking_live/ChooseSauceStep.h"

#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cooking_live/MakeHamburgerPanel.h"
#include "game/core/SpineUtils.h"

void ChooseSauceStep::Fields(engine::FieldVisitor& v) {
  ChooseOptionHamburgerStep::Fields(v);
  v.Field("_sauceSkeleton", _sauceSkeleton);
}

// Builds the skeleton on first use, since a bottle that has not been shown yet may have no
// animation state. Callers must handle null.
engine::AnimationState* ChooseSauceStep::BottleState() const {
  if (!_sauceSkeleton) return nullptr;
  if (!_sauceSkeleton->IsValid()) _sauceSkeleton->Initialize(false);
  return _sauceSkeleton->animationState();
}

void ChooseSauceStep::EnterStep(std::function<void()> onDone) {
  // Left true from an earlier run, this would let the bottle run through "showup" and end the step
  // without a confirm.
  confirmed_ = false;
  if (engine::AnimationState* state = BottleState()) state->timeScale = 1;
  ChooseOptionHamburgerStep::EnterStep(std::move(onDone));
}

void ChooseSauceStep::OnSelectItem(DecorItemSO* item) {
  ChooseOptionHamburgerStep::OnSelectItem(item);
  if (!item) return;
  engine::AnimationState* state = BottleState();
  if (!state || !_sauceSkeleton->skeleton()->data().FindAnimation(kAnimation)) {
    engine::Log::Error("ChooseSauceStep on '{}' has no bottle with an animation '{}'", path(), kAnimation);
    return;
  }
  _sauceSkeleton->gameObject().SetActive(true);
  SpineUtils::SetSkins(_sauceSkeleton.Get(), {item->name()});
  // A new choice replaces track 0, so the pour restarts from its first frame and the handlers
  // belong to the new entry.
  _sauceEntry = state->SetAnimation(0, kAnimation, false);
  _sauceEntry->EventFired.Add(this, [this](engine::TrackEntry* entry, const engine::SkeletonEvent& e) {
    if (e.name == kShowUp) OnShowUp(entry);
  });
  _sauceEntry->Complete.Add(this, [this](engine::TrackEntry* entry) { OnComplete(entry); });
  _sauceEntry->timeScale = 1;
  state->timeScale = 1;
}

void ChooseSauceStep::OnShowUp(engine::TrackEntry* entry) {
  engine::Log::Info("showup");
  if (!confirmed_) entry->timeScale = 0;  // waits for the confirm; a confirmed pour goes on
}

void ChooseSauceStep::OnPressDoneBtn() {
  if (!_ItemSelected || !_HamburgerPanel) return;  // the button shows only after a choice
  ConfirmLayer();
  // Set before the bars slide out, so a "showup" that fires during the slide does not freeze the
  // bottle.
  confirmed_ = true;
  if (UIAnim* top = _HamburgerPanel->Top()) top->ShowOutro(nullptr);
  engine::Ref<ChooseSauceStep> self(this);
  auto pour = [self] {
    if (!self || !self->_sauceEntry) return;
    // OnComplete ignored that earlier finish because confirmed_ was still false, and the event
    // will not come again, so it is called by hand.
    if (self->_sauceEntry->IsComplete()) {  // a bottle without its "showup" has run to the end already
      self->OnComplete(self->_sauceEntry.get());
      return;
    }
    self->_sauceEntry->timeScale = 1;
    // From here the bottle pours only while the player drags.
    if (engine::AnimationState* state = self->BottleState()) state->timeScale = self->dragging_ ? 1.0f : 0.0f;
  };
  if (UIAnim* bottom = _HamburgerPanel->Bottom()) {
    bottom->ShowOutro(pour);
  } else {
    pour();
  }
}

void ChooseSauceStep::OnBeginDrag(engine::PointerEventData&) {
  engine::Log::Info("OnBeginDrag");
  dragging_ = true;
  if (engine::AnimationState* state = BottleState()) state->timeScale = 1;
}

void ChooseSauceStep::OnEndDrag(engine::PointerEventData&) {
  dragging_ = false;
  if (engine::AnimationState* state = BottleState()) state->timeScale = 0;
}

void ChooseSauceStep::OnComplete(engine::TrackEntry* entry) {
  // The entry check drops a completion from a bottle that a later choice has replaced.
  if (entry != _sauceEntry.get() || !confirmed_) return;  // a bottle that completes before confirm waits
  if (_HamburgerPanel && _HamburgerPanel->Top()) _HamburgerPanel->Top()->ShowIntro(nullptr);
  ExitStep();
}
