/*
 * Showing the screen activates it, which counts the visit and resets the chat, phone and request
 * card; when the intro ends, DecideLevel chooses a jelly level or the offer of a special one. A
 * jelly level builds the viewer's request, then enables the make button and rings the phone on
 * separate timers, while an accepted special level opens its own panel. The timers and phone
 * tweens are tied to this object, and OnDisable kills them so they don't outlast the screen.
 */
#include "game/cooking_live/PreCookingPanel.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AudioAdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/ActiveBelow.h"
#include "game/cooking_live/JellyStepLog.h"
#include "game/core/ABTestManager.h"
#include "game/core/AudioManager.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/core/LevelUtils.h"
#include "game/core/RandomUtils.h"
#include "game/ui/GameManager.h"
#include "game/ui/SpecialLevelPopup.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIAnim.h"
#include "game/ui/UIManager.h"

void PreCookingPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_botAvatarts", _botAvatarts);
  v.Field("_botNameData", _botNameData);
  v.Field("_countToPlaySubGameplay", _countToPlaySubGameplay);
  v.Field("_viewerRequest", _viewerRequest);
  v.Field("_virtualComment", _virtualComment);
  v.Field("_chatMain", _chatMain);
  v.Field("_makeJellyBtn", _makeJellyBtn);
  v.Field("_phoneCtrl", _phoneCtrl);
  v.Field("_soundMessage", _soundMessage);
  v.Field("_soundBMG", _soundBMG);
  v.Field("_timeToComment", _timeToComment);
  v.Field("_timeShowMessage", _timeShowMessage);
  v.Field("_delayShow", _delayShow);
  v.Field("_rect", _rect);
}

void PreCookingPanel::Awake() {
  _uiAnimCtrl = std::make_unique<UIAnimCtrl>(ActiveBelow<UIAnim>(gameObject()));
  if (_makeJellyBtn) _makeJellyBtn->onClick.Add(this, [this] { OnMakeJelly(); });
  if (auto* tutorial = engine::FindObjectOfType<TutorialCtrl>(true)) tutorial->SetDoneTutorial();
}

void PreCookingPanel::OnEnable() {
  _curDelay = 0;
  _countPlayGame += 1;
  // The button stays off until a jelly level's timer turns it on, so the kitchen can't be opened
  // while the level is still undecided.
  if (_makeJellyBtn) _makeJellyBtn->SetInteractable(false);
  if (_viewerRequest) _viewerRequest->gameObject().SetActive(false);
  // Zero scale is the starting point for the phone's growth in RingPhone.
  if (_phoneCtrl) _phoneCtrl->transform().SetLocalScale({0, 0, 0});
  if (_virtualComment) {
    _virtualComment->Clear();
    Comment greeting;
    greeting.Content = engine::Localization::Localize("L.welcome");
    greeting.FrameCmt = _chatMain;
    greeting.IsUser = true;
    _virtualComment->AddCmt(greeting);
    // The chat's object is marked active only after this screen's own enabling.
    engine::Ref<VirtualCommentCtrl> chat = _virtualComment;
    engine::Tweens::DelayedCall(
        0,
        [chat] {
          if (chat) chat->StartComment();
        },
        &gameObject());
  } else {
    engine::Log::Warning("PreCookingPanel on '{}' has no chat to greet the player in", path());
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBMG(_soundBMG);
}

void PreCookingPanel::OnDisable() { engine::Tweens::Kill(&gameObject()); }

void PreCookingPanel::Update() {
  AudioAdsManager* ads = AudioAdsManager::Instance();
  if (!ads) return;
  _curDelay += engine::Time::deltaTime();
  // Time is counted from enabling, so the first request waits a full interval. The timer restarts
  // even when the test is off or _rect is empty.
  if (_curDelay < static_cast<float>(ads->AUDIO_ADS_INTERVAL)) return;
  if (ABTestManager::AUDIO_ADS_INGAME() && _rect) ads->ShowIconAds(*_rect, nullptr);
  _curDelay = 0;
}

void PreCookingPanel::ShowIntro(std::function<void()> onComplete) {
  // Activation has to come first: it brings on Awake, which creates _uiAnimCtrl, and OnEnable,
  // which counts the visit that DecideLevel compares.
  gameObject().SetActive(true);
  engine::Ref<PreCookingPanel> self(this);
  _uiAnimCtrl->PlayIntro([self, cb = std::move(onComplete)] {
    // The caller's callback runs even if the panel has gone, and before the level is decided.
    if (cb) cb();
    if (self) self->DecideLevel();
  });
}

void PreCookingPanel::ShowOuttro(std::function<void()> onComplete) {
  if (!_uiAnimCtrl) {  // never shown, so nothing to play out
    if (onComplete) onComplete();
    gameObject().SetActive(false);
    return;
  }
  engine::Ref<PreCookingPanel> self(this);
  _uiAnimCtrl->PlayOutro([self, cb = std::move(onComplete)] {
    // The callback comes before the deactivation, so the caller is told while the screen is still
    // active.
    if (cb) cb();
    if (self) self->gameObject().SetActive(false);
  });
}

void PreCookingPanel::DecideLevel() {
  // This is a reference into the cache, so clearing it below uses the named mode up and the next
  // visit goes back to the count. A named visit doesn't reset _countPlayGame.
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
  // With _countToPlaySubGameplay at 2, visits 1 and 2 give jelly levels, and visit 3 resets the
  // count and offers a special level.
  if (_countToPlaySubGameplay >= _countPlayGame) {
    SetupForMakeJelly();
    return;
  }
  _countPlayGame = 0;
  OfferSpecialLevel(GetSpecialMode());
}

GamePlayMode PreCookingPanel::GetSpecialMode() {
  // A missing key reads as "Hamburger", so the first offer is gelato. The choice is saved when it
  // is made, so the turn passes on even if the player declines.
  std::string last = engine::Preferences::GetString(LAST_SHOW_SPECIAL_LEVEL_KEY, "Hamburger");
  GamePlayMode next = last == "Gelato" ? GamePlayMode::Hamburger : GamePlayMode::Gelato;
  engine::Preferences::SetString(LAST_SHOW_SPECIAL_LEVEL_KEY, next == GamePlayMode::Gelato ? "Gelato" : "Hamburger");
  return next;
}

void PreCookingPanel::OfferSpecialLevel(GamePlayMode mode) {
  auto* popup = engine::FindObjectOfType<SpecialLevelPopup>(true);
  if (!popup) {
    // With no popup to ask through, the offer counts as declined and the player still gets a jelly
    // level.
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

void PreCookingPanel::OnMakeJelly() {
  // The shared step count is set before the press is logged, so each jelly run starts from 1.
  GameTrackingEvent::CountMakeJellyStep() = 1;
  JellyStepLog::Log(GameTrackingEvent::MakeJelly::PRESS_MAKE_JELLY);
  if (UIManager* ui = UIManager::Instance()) ui->ShowMakeJellyPanel();
}

bool PreCookingPanel::SuitableItem(const DecorItemSO* item) {
  return item && LevelUtils::GetUserLevel() >= item->LevelRequire;
}

ViewerRequest PreCookingPanel::GetViewerRequest() const {
  ViewerRequest request;
  auto pick = [&request](DecorType type) {
    std::vector<DecorItemSO*> candidates;
    // Null entries and items above the player's level are left out. If none remain, nothing of
    // that type is added, so the request can hold fewer than four items.
    for (DecorItemSO* item : DecorItemData::GetDecorItemByType(type))
      if (SuitableItem(item)) candidates.push_back(item);
    if (candidates.empty()) {
      engine::Log::Error("PreCookingPanel: no {} within the player's level for the viewer request",
                         DecorTypeName(type));
      return;
    }
    request.Items.push_back(RandomUtils::Random(candidates));
  };
  const auto& plates = DecorItemData::GetDecorItemByType(DecorType::Plate);
  if (plates.empty()) {
    engine::Log::Error("PreCookingPanel: the catalogue has no plate for the viewer request");
  } else {
    // The plate skips the level check that the random picks go through.
    request.Items.push_back(plates[0]);
  }
  pick(DecorType::Jellywater);
  pick(DecorType::Mold);
  pick(DecorType::Topping1);
  GameManager* game = GameManager::Instance();
  const GameRewardDataSO* rewards = game ? game->RewardSO() : nullptr;
  if (!rewards || rewards->ViewerRequestCoins.empty()) {
    engine::Log::Error("PreCookingPanel: the reward table has no viewer request coins");
  } else {
    request.Reward = RandomUtils::Random(rewards->ViewerRequestCoins);
  }
  if (_botAvatarts.empty()) engine::Log::Error("PreCookingPanel on '{}' has no viewer avatars", path());
  request.BotAvt = RandomUtils::Random(_botAvatarts);
  if (!_botNameData || _botNameData->Texts.empty()) {
    engine::Log::Error("PreCookingPanel on '{}' has no viewer names", path());
  } else {
    request.BotName = RandomUtils::Random(_botNameData->Texts);
  }
  return request;
}

void PreCookingPanel::SetupForMakeJelly() {
  // The request is drawn once and kept in the cache, and the card is filled from there; a second
  // GetViewerRequest call could draw different items.
  DataCache::RequestInfo() = GetViewerRequest();
  if (_viewerRequest) _viewerRequest->SetRequest(DataCache::RequestInfo());
  engine::Ref<PreCookingPanel> self(this);
  // Both delays start now, so whether the button comes on before or after the phone rings depends
  // only on the two fields.
  engine::Tweens::DelayedCall(
      _timeToComment,
      [self] {
        if (self && self->_makeJellyBtn) self->_makeJellyBtn->SetInteractable(true);
      },
      &gameObject());
  engine::Tweens::DelayedCall(
      _timeShowMessage,
      [self] {
        if (self) self->RingPhone();
      },
      &gameObject());
}

void PreCookingPanel::RingPhone() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(_soundMessage);
  engine::Ref<PreCookingPanel> self(this);
  auto showCard = [self] {
    if (self && self->_viewerRequest) self->_viewerRequest->gameObject().SetActive(true);
  };
  if (!_phoneCtrl) {
    showCard();
    return;
  }
  // The card waits for the whole chain: half a second of growing, the notice, then half a second
  // of shrinking. Each stage starts from the previous one's completion and stops if the panel or
  // phone has gone.
  engine::Ref<PhoneCtrl> phone = _phoneCtrl;
  engine::Tweens::Scale(phone->transform(), 1.0f, kPhoneScaleSeconds)
      .SetEase(engine::Ease::OutBack)
      .SetTarget(&gameObject())
      .OnComplete([self, phone, showCard] {
        if (!self || !phone) return;
        phone->PlayNotice([self, phone, showCard] {
          if (!self || !phone) return;
          engine::Tweens::Scale(phone->transform(), 0.0f, kPhoneScaleSeconds)
              .SetEase(engine::Ease::InBack)
              .SetTarget(&self->gameObject())
              .OnComplete(showCard);
        });
      });
}

void PreCookingPanel::SetupForSpecialLevel(GamePlayMode mode) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (mode == GamePlayMode::Hamburger) {
    ui->ShowMakeHamburgerPanel();
  } else if (mode == GamePlayMode::Gelato) {
    // The reference changes the shared counter itself: step 1 is logged as gelato_done_step_1, and
    // the counter stands at 2 when the gelato panel opens.
    int& counter = GameTrackingEvent::CountMakeGelatoStep();
    counter = 1;
    GameTrackingEvent::LogStep(fmt::format("gelato_done_step_{0}", counter), counter);
    counter += 1;
    FirebaseTrackingEvent::LogEvent2Param("icecream_track", "icecream_level",
                                          std::to_string(GameTrackingEvent::MakeGelato::MAKE_GELATO_LEVEL()),
                                          "icecream_step", GameTrackingEvent::MakeGelato::PRESS_MAKE_GELATO);
    ui->ShowMakeGelatoPanel();
  }
}
