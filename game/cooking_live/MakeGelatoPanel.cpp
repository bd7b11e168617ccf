/*
 * Runs one round of gelato making from activation to the finished cup. Enabling empties the last
 * round's items, resets the view and the step bar, then starts the step runner at _startStep.
 * AddDecorItem collects the items in the order given, and the runner's end callback, Finish,
 * passes a copy of the view and the collected items on and hides the original.
 */
#include "game/cooking_live/MakeGelatoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/AudioManager.h"
#include "game/core/DataCache.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"

void MakeGelatoPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_selection", _selection);
  v.Field("_stepBar", _stepBar);
  v.Field("_gelatoDecor", _gelatoDecor);
  v.Field("_bottom", _bottom);
  v.Field("_doneBtn", _doneBtn);
  v.Field("_startStep", _startStep);
}

void MakeGelatoPanel::Awake() { _runner.SetSteps(GetComponents<IStep>()); }

void MakeGelatoPanel::ShowIntro(std::function<void()>) { gameObject().SetActive(true); }

void MakeGelatoPanel::ShowOuttro(std::function<void()>) {}

void MakeGelatoPanel::OnEnable() {
  _decorItems.clear();
  if (_gelatoDecor) {
    _gelatoDecor->ResetItem();
    _gelatoDecor->gameObject().SetActive(true);
  }
  if (_stepBar) _stepBar->ResetBar();
  DataCache::GameMode() = GamePlayMode::Gelato;
  // Comes after the resets above, so a step that adds its item as soon as it starts finds an empty
  // list.
  _runner.Start(_startStep);
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (game && audio && game->GameSound()) audio->PlayBMG(game->GameSound()->BG_MakeJelly);
}

void MakeGelatoPanel::Finish() {
  engine::GameObject* copy = nullptr;
  if (_gelatoDecor) {
    // The copy gets no parent, so the original's position and scale are set on it explicitly.
    // Without a view the copy stays null and the completed screen is still requested.
    copy = engine::Instantiate(&_gelatoDecor->gameObject(), nullptr);
    copy->transform().SetPosition(_gelatoDecor->transform().position());
    copy->transform().SetLocalScale(_gelatoDecor->transform().localScale());
  }
  if (UIManager* ui = UIManager::Instance()) ui->ShowCompletedPanel(copy, GamePlayMode::Gelato);
  DataCache::LiveItem() = {nullptr, _decorItems};
  if (_gelatoDecor) _gelatoDecor->gameObject().SetActive(false);
}

void MakeGelatoPanel::AddDecorItem(DecorItemSO* item) {
  if (item) _decorItems.push_back(item);
}
