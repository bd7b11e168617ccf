/*
 * Takes the presence of the stored key, not its value, as the sign that the tutorial is done.
 * While it is absent, the two buttons stay hidden and a delayed call reveals the tutorial objects.
 */
#include "game/ui/TutorialCtrl.h"

#include "engine/io/Preferences.h"

using engine::Preferences;

void TutorialCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_tutorialObjs", _tutorialObjs);
  v.Field("_gachaBtn", _gachaBtn);
  v.Field("_dailyBtn", _dailyBtn);
}

void TutorialCtrl::Awake() {
  if (Preferences::HasKey(TUTORIAL_KEY)) {
    // Records that destruction has been requested, so Reveal does nothing and SetDoneTutorial does
    // not request it again.
    removed_ = true;
    engine::Destroy(this);
    return;
  }
  SetButtons(false);
  // Bound to this component: it never fires once the component is gone.
  Invoke([this] { Reveal(); }, kRevealDelay);
}

void TutorialCtrl::Reveal() {
  if (removed_ || Preferences::HasKey(TUTORIAL_KEY)) return;
  SetObjects(true);
}

void TutorialCtrl::SetDoneTutorial() {
  if (!Preferences::HasKey(TUTORIAL_KEY)) {
    SetButtons(true);
    Preferences::SetInt(TUTORIAL_KEY, 1);
    SetObjects(false);
  }
  // Runs even if the key was already present: the pending reveal must not show the objects after
  // the tutorial has ended.
  CancelInvoke();
  if (!removed_) {
    removed_ = true;
    engine::Destroy(this);
  }
}

void TutorialCtrl::SetObjects(bool active) {
  for (const auto& o : _tutorialObjs) {
    if (o) o->SetActive(active);
  }
}

void TutorialCtrl::SetButtons(bool active) {
  if (_gachaBtn) _gachaBtn->SetActive(active);
  if (_dailyBtn) _dailyBtn->SetActive(active);
}
