/*
 * Runs one live eating stream from setup to reward. ShowPanel stores the mode in DataCache,
 * empties the anchors and hands over to the setup for that mode, which fills _mukbangItems through
 * PlaceCopies. Each copy reports back to OnDone, and the last one to finish closes the stream and
 * schedules Reward. LogStream and Reward read the mode from DataCache again, so it must stay
 * unchanged until the reward has been given. The dish kept in _item, _decorItems, fish_ and
 * topping_ is what the finished screen receives.
 */
#include "game/cooking_live/GamePlayLivePanel.h"

#include <any>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/AudioAdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/core/AudioManager.h"
#include "game/core/DataCache.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/ui/GameManager.h"
#include "game/supermarket_seafood/SeafoodMukbang.h"
#include "game/ui/UIManager.h"

void GamePlayLivePanel::Fields(engine::FieldVisitor& v) {
  v.Field("_virtualCommentCtrl", _virtualCommentCtrl);
  v.Field("_overlay", _overlay);
  v.Field("_delayToNext", _delayToNext);
  v.Field("_viewerRequestNotify", _viewerRequestNotify);
  v.Field("_giftPopup", _giftPopup);
  v.Field("_attachments", _attachments);
  v.Field("_jellyTemplate", _jellyTemplate);
  v.Field("_gelatoTemplate", _gelatoTemplate);
  v.Field("_hamburgerTemplate", _hamburgerTemplate);
  v.Field("_seafoodTemplate", _seafoodTemplate);
}

void GamePlayLivePanel::ShowPanel(GamePlayMode mode) {
  DataCache::GameMode() = mode;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInter(kInterPlacement);
  // Activation comes before the setup because OnEnable hides the gift popup, which the setup then
  // shows.
  gameObject().SetActive(true);
  // OnDone waits for the copies in this list, so those of an earlier stream must leave it before
  // new ones are placed.
  _mukbangItems.clear();
  for (auto& anchor : _attachments)
    if (anchor)
      for (engine::GameObject* copy : anchor->gameObject().Children()) engine::DestroyImmediate(copy);
  const auto& live = DataCache::LiveItem();
  if (mode == GamePlayMode::Jelly) {
    SetupForMakeJelly(live.first, live.second);
    // The std::any holds a copy of the list, so an observer must cast it to the list's own type.
    // Only the jelly stream sends this start notice.
    Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnStartLiveGamePlay, std::any(live.second));
  } else if (mode == GamePlayMode::Gelato) {
    SetupForMakeGelato(live.second);
  } else if (mode == GamePlayMode::Hamburger) {
    SetupForMakeHamburger(live.second);
  } else if (mode == GamePlayMode::Seafood) {
    // Seafood takes its dish from the panel's own fields rather than from DataCache, so SetFishSO
    // and SetToppingSO have to be called before ShowPanel.
    SetUpForMakeSeafood(fish_, topping_);
  } else {
    engine::Log::Error("GamePlayLivePanel: no eatable dish for the {} mode", engine::EnumToName(mode));
    if (_giftPopup) _giftPopup->ShowGift();
  }
  // Touches are let through only after the copies stand in place; OnDone blocks them again.
  if (_overlay) _overlay->SetRaycastTarget(false);
}

// Skips empty anchors, so three anchors with one unset give two copies. Without a template it logs
// a single error, places nothing and leaves the list empty. The name in what serves only that
// message.
template <class T, class InitCopy>
void GamePlayLivePanel::PlaceCopies(T* itemTemplate, const char* what, InitCopy init) {
  if (!itemTemplate) engine::Log::Error("GamePlayLivePanel on '{}' has no {} template", path(), what);
  engine::Ref<GamePlayLivePanel> self(this);
  for (auto& anchor : _attachments) {
    if (!anchor || !itemTemplate) continue;
    // Making the copy a child of the anchor is what lets ShowPanel find and remove it next time.
    T* copy = engine::Instantiate(itemTemplate, &anchor->gameObject());
    copy->gameObject().SetActive(true);
    init(*copy);
    // The callback holds a Ref instead of a bare this, so a copy that finishes after the panel is
    // gone does nothing.
    copy->onDone = [self](ItemMukbang* done) {
      if (self) self->OnDone(done);
    };
    _mukbangItems.emplace_back(copy);
  }
}

void GamePlayLivePanel::SetupForMakeJelly(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems) {
  _item = item;
  _decorItems = decorItems;
  if (!item) engine::Log::Error("GamePlayLivePanel: the jelly stream has no dish");
  // Capturing decorItems by reference works because PlaceCopies runs init before it returns and
  // does not store it.
  PlaceCopies(_jellyTemplate.Get(), "jelly", [item, &decorItems](JellyMukbang& copy) { copy.Init(item, decorItems); });
  if (_viewerRequestNotify) _viewerRequestNotify->Check(decorItems);
  if (_giftPopup) _giftPopup->ShowGift();
}

void GamePlayLivePanel::SetupForMakeGelato(const std::vector<DecorItemSO*>& decorItems) {
  _decorItems = decorItems;
  PlaceCopies(_gelatoTemplate.Get(), "gelato", [&decorItems](GelatoMukbang& copy) { copy.Init(decorItems); });
  if (_giftPopup) _giftPopup->ShowGift();
}

void GamePlayLivePanel::SetupForMakeHamburger(const std::vector<DecorItemSO*>& decorItems) {
  _decorItems = decorItems;
  PlaceCopies(_hamburgerTemplate.Get(), "hamburger",
              [&decorItems](HamburgerMukbangItemCtrl& copy) { copy.Init(decorItems); });
  if (_giftPopup) _giftPopup->ShowGift();
}

void GamePlayLivePanel::SetUpForMakeSeafood(FishSO* fish, ToppingSO* topping) {
  fish_ = fish;
  topping_ = topping;
  if (!fish) engine::Log::Error("GamePlayLivePanel: the seafood stream has no dish");
  PlaceCopies(_seafoodTemplate.Get(), "seafood", [fish, topping](SeafoodMukbang& copy) { copy.Init(fish, topping); });
  if (_giftPopup) _giftPopup->ShowGift();
}

// The start event depends on the mode in DataCache, which must already be that of this stream.
void GamePlayLivePanel::ShowIntro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  LogStream(false);
  AnimCtrl().PlayIntro([cb = std::move(onCompleted)] {
    // Calling an empty std::function throws, so a missing callback is skipped.
    if (cb) cb();
  });
}

void GamePlayLivePanel::OnEnable() {
  if (_virtualCommentCtrl) _virtualCommentCtrl->StartComment();
  if (_giftPopup) _giftPopup->gameObject().SetActive(false);
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (game && audio && game->GameSound()) audio->PlayBMG(game->GameSound()->BG_JellyLive);
}

void GamePlayLivePanel::OnDisable() {
  if (AudioAdsManager* audioAds = AudioAdsManager::Instance()) audioAds->HideIconAds();
  if (_giftPopup) _giftPopup->EndGift();
}

// Every copy calls this, but only the last one gets past the loop. With two copies, the first to
// finish finds the other still uneaten and returns; the second carries on. Copies that no longer
// exist do not hold up the end.
void GamePlayLivePanel::OnDone(ItemMukbang*) {
  for (auto& copy : _mukbangItems)
    if (copy && !copy->IsDone()) return;
  if (_overlay) _overlay->SetRaycastTarget(true);
  std::vector<ItemMukbang*> copies;
  for (auto& copy : _mukbangItems) copies.push_back(copy.Get());
  // Observers must cast the payload to exactly std::vector<ItemMukbang*>.
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnEndLiveGamePlay, std::any(copies));
  LogStream(true);
  engine::Ref<GamePlayLivePanel> self(this);
  engine::Tweens::DelayedCall(_delayToNext, [self] {
    // The panel may be destroyed during the delay, so the Ref is tested before the reward.
    if (self) self->Reward();
  });
}

void GamePlayLivePanel::Reward() {
  const GamePlayMode mode = DataCache::GameMode();
  GameManager* game = GameManager::Instance();
  const GameRewardDataSO* reward = game ? game->RewardSO() : nullptr;
  // Jelly and seafood earn the full experience, the other modes the smaller sub-game amount.
  // Without reward data both experience and coins are 0.
  const bool mainMode = mode == GamePlayMode::Jelly || mode == GamePlayMode::Seafood;
  const int exp = reward ? (mainMode ? reward->ExpGamePlay : reward->ExpSubGamePlay) : 0;
  const int coins = reward ? reward->MakeJellyCoin : 0;
  // Experience is added before the UI check, so it is granted even if no finished screen can open.
  // The coins are only passed on to that screen.
  UserData::Instance().AddExp(exp);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (mode == GamePlayMode::Seafood) {
    ui->ShowSeafoodFinishPanel(fish_, topping_, coins);
  } else {
    ui->ShowFinishPanel(_item, _decorItems, coins);
  }
}

// ShowIntro calls this with end false and OnDone with end true, which selects the step sent for
// the current mode. Seafood sends no event.
void GamePlayLivePanel::LogStream(bool end) const {
  switch (DataCache::GameMode()) {
    case GamePlayMode::Jelly:
      FirebaseTrackingEvent::LogEvent2Param(
          "jelly_track", "jelly_level", std::to_string(GameTrackingEvent::GAME_PLAY_LEVEL()), "jelly_step",
          end ? GameTrackingEvent::MakeJelly::MUKBANG_COMPLETE : GameTrackingEvent::MakeJelly::START_MUKBANG);
      break;
    case GamePlayMode::Gelato:
      FirebaseTrackingEvent::LogEvent2Param(
          "icecream_track", "icecream_level", std::to_string(GameTrackingEvent::MakeGelato::MAKE_GELATO_LEVEL()),
          "icecream_step",
          end ? GameTrackingEvent::MakeGelato::MUKBANG_COMPLETE : GameTrackingEvent::MakeGelato::START_MUKBANG);
      break;
    case GamePlayMode::Hamburger:
      FirebaseTrackingEvent::LogEvent2Param("make_hamburger", "hamburger_level",
                                            std::to_string(GameTrackingEvent::MakeHamburger::MAKE_HAMBURGER_LEVEL()),
                                            "hamburger_step", end ? "gelato_done_step_13" : "gelato_done_step_12");
      break;
    case GamePlayMode::Seafood: break;
  }
}
