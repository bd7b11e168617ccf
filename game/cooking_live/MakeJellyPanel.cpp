/*
 * Runs one round of jelly making and times the audio ad icon meanwhile. Awake gathers the UI
 * animations and the steps; each enabling hides the shared props, starts the dish with a plate and
 * starts the step runner. Steps add their choices through AddDecorItem, and Finish looks up the
 * mold and jelly water among them to find the eatable dish. The intro and outro play through
 * _uiAnimCtrl, which exists only after Awake.
 */
#include "game/cooking_live/MakeJellyPanel.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/cooking_live/ActiveBelow.h"
#include "engine/core/Time.h"
#include "engine/tween/UiTweens.h"
#include "game/ads_analytics/AudioAdsManager.h"
#include "game/cooking_live/FanCtrl.h"
#include "game/cooking_live/MakeJellyUtils.h"
#include "game/core/ABTestManager.h"
#include "game/core/AudioManager.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/ui/UIManager.h"
#include "game/ui/ViewerRequestPopup.h"

void MakeJellyPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_timeMoveJelly", _timeMoveJelly);
  v.Field("_fan", _fan);
  v.Field("_stepBar", _stepBar);
  v.Field("_timeProcess", _timeProcess);
  v.Field("_arrow", _arrow);
  v.Field("_infinity", _infinity);
  v.Field("_decorSelection", _decorSelection);
  v.Field("_doneBtn", _doneBtn);
  v.Field("_phoneBtn", _phoneBtn);
  v.Field("_moldSelection", _moldSelection);
  v.Field("_bottom", _bottom);
  v.Field("_top", _top);
  v.Field("_jellyCtrl", _jellyCtrl);
  v.Field("_moldTop", _moldTop);
  v.Field("_soundBGM", _soundBGM);
  v.Field("_blinkJar", _blinkJar);
  v.Field("_delayFirstShowAudioAds", _delayFirstShowAudioAds);
  v.Field("_startStep", _startStep);
  v.Field("_rect", _rect);
}

void MakeJellyPanel::Awake() {
  _uiAnimCtrl = std::make_unique<UIAnimCtrl>(ActiveBelow<UIAnim>(gameObject()));
  _runner.SetSteps(GetComponents<IStep>());
  if (_phoneBtn) {
    _phoneBtn->onClick.Add(this, [] {
      if (UIManager* ui = UIManager::Instance())
        if (auto* popup = ui->ViewerRequest()) popup->ShowPanel(&DataCache::RequestInfo());
    });
  }
}

void MakeJellyPanel::ShowIntro(std::function<void()> onComplete) {
  // Activation must come first: it lets Awake build _uiAnimCtrl, which the next line uses without
  // a check.
  gameObject().SetActive(true);
  _uiAnimCtrl->PlayIntro(std::move(onComplete));
}

void MakeJellyPanel::ShowOuttro(std::function<void()> onComplete) {
  if (!_uiAnimCtrl) {  // never shown, so nothing to play out
    if (onComplete) onComplete();
    gameObject().SetActive(false);
    return;
  }
  // The callback runs before the panel is switched off and might destroy it, so the panel is held
  // by a Ref and tested again afterwards.
  engine::Ref<MakeJellyPanel> self(this);
  _uiAnimCtrl->PlayOutro([self, cb = std::move(onComplete)] {
    if (cb) cb();
    if (self) self->gameObject().SetActive(false);
  });
}

void MakeJellyPanel::HideProps() {
  // Takes a plain component pointer so that references of different types can share it, and
  // accepts null for props that are not assigned. Props not listed here, such as _bottom and
  // _phoneBtn, keep their current state.
  auto hide = [](engine::Component* c) {
    if (c) c->gameObject().SetActive(false);
  };
  hide(_fan.Get());
  hide(_timeProcess.Get());
  if (_arrow) _arrow->SetActive(false);
  if (_infinity) _infinity->SetActive(false);
  hide(_decorSelection.Get());
  hide(_doneBtn.Get());
  hide(_moldTop.Get());
  hide(_jellyCtrl.Get());
  hide(_blinkJar.Get());
}

void MakeJellyPanel::OnEnable() {
  // Preloads the timer so that the first icon is due after _delayFirstShowAudioAds seconds instead
  // of a full interval. With an interval of 60 and a delay of 10 it starts at 50 and reaches 60
  // ten seconds later; after that it restarts from 0 and needs the full 60.
  _curDelay = static_cast<float>(AudioAdsManager::Instance() ? AudioAdsManager::Instance()->AUDIO_ADS_INTERVAL : 0) -
              _delayFirstShowAudioAds;
  HideProps();
  DataCache::GameMode() = GamePlayMode::Jelly;
  if (_jellyCtrl) {
    _jellyCtrl->Clear();
    _jellyCtrl->ReloadItem();
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBMG(_soundBGM);
  _decorItems.clear();
  const auto& plates = DecorItemData::GetDecorItemByType(DecorType::Plate);
  if (plates.empty()) {
    engine::Log::Error("MakeJellyPanel: the catalogue has no plate; the dish starts without one");
  } else {
    // The first plate of the catalogue is the default and goes in ahead of anything the steps add.
    _decorItems.push_back(plates[0]);
  }
  if (_jellyCtrl) _jellyCtrl->SetDecorItems(_decorItems);
  if (_stepBar) _stepBar->ResetBar();
  _runner.Start(_startStep);
}

void MakeJellyPanel::OnDisable() {
  if (AudioAdsManager* ads = AudioAdsManager::Instance()) ads->HideIconAds();
}

void MakeJellyPanel::Update() {
  AudioAdsManager* ads = AudioAdsManager::Instance();
  if (!ads) return;
  _curDelay += engine::Time::deltaTime();
  if (_curDelay < static_cast<float>(ads->AUDIO_ADS_INTERVAL)) return;
  // The timer restarts even when the icon is not shown, so a switched-off test or an unset _rect
  // is checked again one interval later, not on every frame.
  if (ABTestManager::AUDIO_ADS_INGAME() && _rect) ads->ShowIconAds(*_rect, nullptr);
  _curDelay = 0;
}

void MakeJellyPanel::Finish() {
  DecorItemSO* mold = FirstItem(DecorType::Mold);
  DecorItemSO* color = FirstItem(DecorType::Jellywater);
  // Logged but not fatal: the dish lookup gives nullptr for a missing half, and the items and the
  // view copy are still handed on.
  if (!mold || !color) engine::Log::Error("MakeJellyPanel: the finished dish has no mold or jelly water");
  DataCache::LiveItem() = {MakeJellyUtils::GetMukbangJellyItem(mold, color), _decorItems};
  engine::GameObject* copy = nullptr;
  if (_jellyCtrl) {
    copy = engine::Instantiate(&_jellyCtrl->gameObject(), nullptr);
    copy->transform().SetPosition(_jellyCtrl->transform().position());
    copy->transform().SetLocalScale(_jellyCtrl->transform().localScale());
  }
  if (UIManager* ui = UIManager::Instance()) ui->ShowCompletedPanel(copy, GamePlayMode::Jelly);
}

void MakeJellyPanel::AddDecorItem(DecorItemSO* item) {
  if (item) _decorItems.push_back(item);
}

DecorItemSO* MakeJellyPanel::FirstItem(DecorType type) const {
  // Goes in insertion order, so of two items of the same kind the one added earlier wins.
  for (DecorItemSO* item : _decorItems)
    if (item && item->ItemType == type) return item;
  return nullptr;
}

void MakeJellyPanel::MoveJellyTo(engine::Vector2 toPos) {
  if (!_jellyCtrl) return;
  // An anchored position exists only on a RectTransform; a dish view with another kind of
  // transform stays where it is.
  auto* rect = dynamic_cast<engine::RectTransform*>(&_jellyCtrl->transform());
  if (!rect) return;
  // The tween's target is the panel's object, not the dish view's, so killing it by target must
  // name the panel.
  engine::UiTweens::AnchorPos(*rect, toPos, _timeMoveJelly).SetTarget(&gameObject());
}

engine::SkeletonGraphic* MakeJellyPanel::MoldTopSkeleton() const {
  return _moldTop ? _moldTop->GetComponent<engine::SkeletonGraphic>() : nullptr;
}
