#include "game/cooking_live/PreCookingPanel.h"

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataCache.h"
#include "game/ui/SpecialLevelPopup.h"
#include "game/ui/TutorialCtrl.h"

void PreCookingPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_countToPlaySubGameplay", _countToPlaySubGameplay);
  v.Field("_makeJellyBtn", _makeJellyBtn);
  v.Field("_timeToComment", _timeToComment);
}

void PreCookingPanel::Awake() {
  if (auto* tutorial = engine::FindObjectOfType<TutorialCtrl>(true)) tutorial->SetDoneTutorial();
}

void PreCookingPanel::OnEnable() {
  _countPlayGame += 1;
  if (_makeJellyBtn) _makeJellyBtn->SetInteractable(false);
}

void PreCookingPanel::OnDisable() { engine::Tweens::Kill(&gameObject()); }

void PreCookingPanel::ShowIntro(std::function<void()> onComplete) {
  engine::Ref<PreCookingPanel> self(this);
  AnimatedPanel::ShowIntro([self, cb = std::move(onComplete)] {
    if (cb) cb();
    if (self) self->DecideLevel();
  });
}

void PreCookingPanel::DecideLevel() {
  std::string& special = DataCache::SpecialMode();
  if (auto named = engine::EnumFromName<GamePlayMode>(special); !special.empty() && named) {
    special.clear();
    if (*named == GamePlayMode::Jelly) {
      SetupForMakeJelly();
    } else {
      OfferSpecialLevel(*named);
    }
    return;
  }
  if (_countToPlaySubGameplay >= _countPlayGame) {
    SetupForMakeJelly();
    return;
  }
  _countPlayGame = 0;
  OfferSpecialLevel(GetSpecialMode());
}

GamePlayMode PreCookingPanel::GetSpecialMode() {
  std::string last = engine::Preferences::GetString(LAST_SHOW_SPECIAL_LEVEL_KEY, "Hamburger");
  GamePlayMode next = last == "Gelato" ? GamePlayMode::Hamburger : GamePlayMode::Gelato;
  engine::Preferences::SetString(LAST_SHOW_SPECIAL_LEVEL_KEY, next == GamePlayMode::Gelato ? "Gelato" : "Hamburger");
  return next;
}

void PreCookingPanel::OfferSpecialLevel(GamePlayMode mode) {
  auto* popup = engine::FindObjectOfType<SpecialLevelPopup>(true);
  if (!popup) {
    Answer(mode, false);
    return;
  }
  engine::Ref<PreCookingPanel> self(this);
  popup->ShowPopup(mode, [self, mode](bool accepted) {
    if (self) self->Answer(mode, accepted);
  });
}

void PreCookingPanel::Answer(GamePlayMode mode, bool accepted) {
  if (accepted) {
    SetupForSpecialLevel(mode);
  } else {
    SetupForMakeJelly();
  }
}

void PreCookingPanel::SetupForMakeJelly() {
  engine::Ref<PreCookingPanel> self(this);
  engine::Tweens::DelayedCall(_timeToComment, [self] {
    if (self && self->_makeJellyBtn) self->_makeJellyBtn->SetInteractable(true);
  }, &gameObject());
}

void PreCookingPanel::SetupForSpecialLevel(GamePlayMode) {}
