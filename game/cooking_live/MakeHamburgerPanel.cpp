/*
 * Runs one round of burger building from activation to the finished burger. Enabling clears the
 * burger view before the step runner starts. The chosen layers are kept by that view, not by the
 * panel: AddDecor passes them in, and Finish reads them back. Finish also prepares the sauce on a
 * copy of the view, hands over the layers and the copy, then hides the original.
 */
#include "game/cooking_live/MakeHamburgerPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/core/DataCache.h"
#include "game/core/SpineUtils.h"
#include "game/ui/UIManager.h"

void MakeHamburgerPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_selection", _selection);
  v.Field("_stepBar", _stepBar);
  v.Field("_bottom", _bottom);
  v.Field("_top", _top);
  v.Field("_doneBtn", _doneBtn);
  v.Field("_hamburgerDecor", _hamburgerDecor);
  v.Field("_startAt", _startAt);
}

void MakeHamburgerPanel::Awake() { _runner.SetSteps(GetComponents<IStep>()); }

void MakeHamburgerPanel::ShowIntro(std::function<void()>) { gameObject().SetActive(true); }

void MakeHamburgerPanel::ShowOuttro(std::function<void()>) {}

void MakeHamburgerPanel::OnEnable() {
  if (_hamburgerDecor) {
    _hamburgerDecor->gameObject().SetActive(true);
    _hamburgerDecor->ClearDecor();
  }
  DataCache::GameMode() = GamePlayMode::Hamburger;
  if (_stepBar) _stepBar->ResetBar();
  _runner.Start(_startAt);
}

void MakeHamburgerPanel::Finish() {
  engine::GameObject* copy = nullptr;
  // Stays empty when there is no burger view, so the hand-over below replaces the previous round's
  // items in either case.
  std::vector<DecorItemSO*> layers;
  if (_hamburgerDecor) {
    copy = engine::Instantiate(&_hamburgerDecor->gameObject(), nullptr);
    copy->transform().SetPosition(_hamburgerDecor->transform().position());
    copy->transform().SetLocalScale(_hamburgerDecor->transform().localScale());
    layers = _hamburgerDecor->DecorItems().Values();
    DecorItemSO* sauce = nullptr;
    // Taken from the copy, not from the original, because the copy is what the completed screen
    // receives; the steps below leave the original's sauce untouched.
    engine::SkeletonGraphic* drawn = copy->GetComponent<HamburgerDecor>()->SauceSkeleton();
    if (!_hamburgerDecor->DecorItems().TryGetValue(DecorType::Hamburger_Sauce, sauce) || !sauce) {
      engine::Log::Error("MakeHamburgerPanel on '{}': the burger has no sauce; it goes on without one", path());
    } else if (drawn) {
      drawn->gameObject().SetActive(true);
      // The skeleton has to exist before skins can be set or its animations looked up, and one
      // whose object was inactive until now may not be initialised yet.
      if (!drawn->IsValid()) drawn->Initialize(false);
      SpineUtils::SetSkins(drawn, {sauce->name()});
      // Looked up first, so a sauce without this animation is logged and keeps its skin, and the
      // burger still goes on.
      if (drawn->IsValid() && drawn->skeleton()->data().FindAnimation(kSauceAnimation)) {
        SpineUtils::ToLastAnim(drawn, kSauceAnimation);
      } else {
        engine::Log::Error("MakeHamburgerPanel on '{}': the burger's sauce has no animation '{}'", path(),
                           kSauceAnimation);
      }
    }
  }
  DataCache::LiveItem() = {nullptr, layers};
  if (UIManager* ui = UIManager::Instance()) ui->ShowCompletedPanel(copy, GamePlayMode::Hamburger);
  if (_hamburgerDecor) _hamburgerDecor->gameObject().SetActive(false);
}

void MakeHamburgerPanel::SetActiveDoneBtn(bool active) {
  if (_doneBtn) _doneBtn->gameObject().SetActive(active);
}

void MakeHamburgerPanel::AddDecor(DecorItemSO* item) {
  if (_hamburgerDecor) _hamburgerDecor->SetDecor(item);
}
