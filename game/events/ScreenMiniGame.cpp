/*
 * Runs a round as a chain of callbacks: ShowIntro resets the state and starts the spawner, the
 * ready-go animation leads to StartGame, the countdown leads to OnTimeUp, and EndGame turns the
 * progress reached into an egg. Meanwhile Update moves the falling eggs and catches or drops them,
 * and the basket's count event feeds the progress bar that EndGame reads. One tween handle serves
 * both the normal and the bonus countdown, so starting or stopping a countdown goes through it.
 */
#include "game/events/ScreenMiniGame.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/core/AnimatorExtension.h"
#include "game/core/AudioManager.h"
#include "game/core/TimeFormat.h"
#include "game/core/Utils.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/core/HolidayEventManager.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/EasterRewardLayer.h"
#include "game/events/EasterTimeoutPopup.h"
#include "game/events/EggPoolCtrl.h"
#include "game/events/FallEggCtrl.h"
#include "game/ui/AskPopup.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"

namespace {
// Eggs this far below the screen's bottom edge can no longer be seen or caught.
constexpr float kOutOfViewMargin = 400.0f;

// True selects the catching track, false the home sound; OnEnable and OnDisable call it as a pair
// so the home music returns when the screen is hidden.
void PlayMusic(bool round) {
  AudioManager* audio = AudioManager::Instance();
  GameManager* game = GameManager::Instance();
  GameSoundSO* sounds = game ? game->GameSound() : nullptr;
  if (!audio || !sounds) return;
  audio->PlayBMG(round ? sounds->BG_Home_Catch : sounds->GetHomeSound());
}
}  // namespace

void ScreenMiniGame::Fields(engine::FieldVisitor& v) {
  v.Field("_readyGoAnimator", _readyGoAnimator);
  v.Field("_characterBasketCtrl", _characterBasketCtrl);
  v.Field("_xBtn", _xBtn);
  v.Field("_timeText", _timeText);
  v.Field("_fallPoint", _fallPoint);
  v.Field("_clock", _clock);
  v.Field("_processRewardCtrl", _processRewardCtrl);
  v.Field("_so", _so);
  v.Field("_collectDistance", _collectDistance);
  v.Field("_minRandX", _minRandX);
  v.Field("_maxRandX", _maxRandX);
  v.Field("_eggPoolCtrl", _eggPoolCtrl);
}

void ScreenMiniGame::Awake() {
  AnimCtrl();
  engine::BindClick(_xBtn, this, &ScreenMiniGame::OnPressXBtn);
  if (!_eggPoolCtrl) _eggPoolCtrl = GetComponent<EggPoolCtrl>();
  // The other methods dereference _so without a test, so it must be set from here on. The fallback
  // is static because the raw pointer doesn't own it and it has to outlive this screen.
  if (!_so) {
    engine::Log::Error("ScreenMiniGame on '{}': no EasterMiniGameSo; rounds use the default tuning", path());
    static EasterMiniGameSo fallback;
    _so = &fallback;
  }
  if (const std::string fault = _so->CheckContent(); !fault.empty())
    engine::Log::Error("EasterMiniGameSo '{}' {}", _so->name(), fault);
  if (_processRewardCtrl) _processRewardCtrl->Init(&_so->ProcessReward, 0.0f);
}

void ScreenMiniGame::OnEnable() { PlayMusic(true); }

// Killing the countdown here keeps it from running on behind a hidden screen.
void ScreenMiniGame::OnDisable() {
  PlayMusic(false);
  _tweenId.Kill();
}

void ScreenMiniGame::ShowIntro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  _spawnEgg = true;
  _bonusTaken = false;
  // The full time is displayed during the intro although nothing counts yet; StartGame sets it
  // again when the countdown begins.
  _currentTime = _so->TimeLimit;
  ShowTime();
  // Eggs left from an earlier round go back to the pool before the list that tracks them is
  // cleared; otherwise they would stay in the scene with Update no longer moving them.
  if (_eggPoolCtrl) _eggPoolCtrl->ReturnAllToPool();
  _fallingEggs.clear();
  CharacterBasketCtrl* basket = _characterBasketCtrl.Get();
  if (basket) basket->ResetCount();
  if (_processRewardCtrl) _processRewardCtrl->ResetProgress();

  // A spawner still running from an earlier call is stopped first, or two would drop eggs at once.
  // _spawnEgg was set above because the routine tests it before its first egg.
  if (spawner_.IsRunning()) StopCoroutine(spawner_);
  spawner_ = StartCoroutine(Spawner(this));

  if (_clock) _clock->gameObject().SetActive(false);
  if (basket) {
    // The previous subscription is removed before a new one is added, so repeated rounds don't
    // pile up handlers that all set the same progress.
    basket->onEggChanged.Remove(eggChanged_);
    engine::Ref<ScreenMiniGame> self(this);
    eggChanged_ = basket->onEggChanged.Add(this, [self] {
      if (self && self->_processRewardCtrl && self->_characterBasketCtrl)
        self->_processRewardCtrl->SetCurrentProgress(static_cast<float>(self->_characterBasketCtrl->CurrentEggCount()));
    });
  }

  engine::Ref<ScreenMiniGame> self(this);
  AnimCtrl().PlayIntro([self, cb = std::move(onCompleted)] {
    if (!self) return;
    // The basket is locked while ready-go plays; StartGame unlocks it.
    if (self->_characterBasketCtrl) self->_characterBasketCtrl->SetCanControl(false);
    AnimatorExtension::Play(self->_readyGoAnimator.Get(), READY_GO, [self] {
      if (self) self->StartGame();
    });
    // Called once the intro has played and ready-go has been started, so the caller must not take
    // it as the start of the countdown.
    if (cb) cb();
  });
}

// Leaving stops the countdown and the spawner before the outro plays. EndGame is not called on
// this path, so neither an egg nor a level step results.
void ScreenMiniGame::ShowOuttro(std::function<void()> onCompleted) {
  _tweenId.Kill();
  StopRound();
  AnimatedPanel::ShowOuttro(std::move(onCompleted));
}

// Clearing the flag ends the loop at its next test, and stopping the routine saves waiting out the
// current delay. Both ShowOuttro and EndGame use this, and a second call is harmless because the
// handle is reset.
void ScreenMiniGame::StopRound() {
  _spawnEgg = false;
  if (spawner_.IsRunning()) StopCoroutine(spawner_);
  spawner_ = {};
}

void ScreenMiniGame::StartGame() {
  // The screen may have been left while ready-go was playing; no countdown may start then.
  if (!gameObject().activeInHierarchy()) return;
  if (_characterBasketCtrl) _characterBasketCtrl->SetCanControl(true);
  _currentTime = _so->TimeLimit;
  if (_clock) {
    _clock->gameObject().SetActive(true);
    // Starts from zero width and height so the tween to 1 makes the clock pop in.
    _clock->SetLocalScale({0, 0, 1});
    engine::Tweens::Scale(*_clock, 1.0f, CLOCK_POP_TIME).SetEase(engine::Ease::OutBack);
  }
  engine::Ref<ScreenMiniGame> self(this);
  SetTime(_so->TimeLimit, [self] {
    if (self) self->OnTimeUp();
  });
}

// Starts a countdown that replaces any running one. The tween goes from time to 0 in time seconds,
// so its value is the seconds left: with 30, it stands at 20 after ten seconds if it runs evenly.
void ScreenMiniGame::SetTime(float time, std::function<void()> onComplete) {
  _tweenId.Kill();
  _currentTime = time;  // shown before the tween's first step
  ShowTime();
  engine::Ref<ScreenMiniGame> self(this);
  _tweenId = engine::Tweens::Value(time, 0.0f, time,
                                   [self](float value) {
                                     if (!self) return;
                                     self->_currentTime = value;
                                     self->ShowTime();
                                   })
                 .SetTarget(this)
                 .OnComplete(std::move(onComplete));
}

// The cast drops the fraction, so 9.7 seconds left reads as 9 and the display reaches zero during
// the last second.
void ScreenMiniGame::ShowTime() {
  if (_timeText)
    _timeText->SetText(Qo::Utils::FormatTime(static_cast<int>(_currentTime), Qo::Utils::TimeFormat::MM_SS));
}

// Reached from the countdown that StartGame sets. The bonus countdown ends in EndGame directly,
// which is why the extra time can't be offered again in the same round. With no dialog available
// the round ends at once.
void ScreenMiniGame::OnTimeUp() {
  UIManager* ui = UIManager::Instance();
  EasterTimeoutPopup* popup = ui ? ui->Get<EasterTimeoutPopup>() : nullptr;
  if (!popup) {
    EndGame();
    return;
  }
  engine::Ref<ScreenMiniGame> self(this);
  popup->ShowPopup([self](bool more) {
    if (!self) return;
    if (!more) {
      self->EndGame();
      return;
    }
    self->_bonusTaken = true;
    self->SetTime(self->_so->TimeBonus, [self] {
      if (self) self->EndGame();
    });
  });
}

// The first egg falls without a delay; after that the flag is tested again following each wait, so
// clearing it during a wait prevents the next egg.
engine::Routine ScreenMiniGame::Spawner(ScreenMiniGame* self) {
  while (self->_spawnEgg) {
    self->SpawnOne();
    co_await engine::WaitForSeconds{self->_so->SpawnDelay};
  }
}

void ScreenMiniGame::SpawnOne() {
  if (!_eggPoolCtrl || !_fallPoint) return;
  FallEggInfo* kind = _eggPoolCtrl->GetRandomEggInfo();
  if (!kind) return;
  FallEggCtrl* egg = _eggPoolCtrl->GetFallEgg(*kind, &_fallPoint->gameObject());
  if (!egg) return;
  if (egg->transform().parent() != _fallPoint.Get()) egg->transform().SetParent(_fallPoint.Get());
  const engine::Vector3 at = _fallPoint->position();
  // The offset is added to the fall point's world x: at x 500 with a range of -200 to 200, eggs
  // start between 300 and 700. With both limits at 0 they drop straight from the point.
  egg->SpawnEgg({at.x + engine::Random::Range(_minRandX, _maxRandX), at.y, 0.0f});
  _fallingEggs.emplace_back(egg);
}

void ScreenMiniGame::Update() {
  CharacterBasketCtrl* basket = _characterBasketCtrl.Get();
  const float factor = _so->SpeedMultiplier();
  // Walks from the back because eggs are erased on the way. Erasing index 1 of three moves the
  // last egg to index 1, and that one has already been handled; a forward walk would skip it.
  for (std::size_t i = _fallingEggs.size(); i-- > 0;) {
    FallEggCtrl* egg = _fallingEggs[i].Get();
    if (!egg) {
      _fallingEggs.erase(_fallingEggs.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // The egg moves first, so the catch and the out-of-view tests below use this frame's position.
    egg->Fall(factor);
    const engine::Vector3 p = egg->transform().position();
    if (basket) {
      const engine::Vector3 c = basket->CollectPoint()->position();
      // The comparison is strict. With a distance of 100, an egg 60 across and 80 down is exactly
      // 100 away and is missed, while 60 and 79 give about 99.2 and a catch.
      if (std::hypot(p.x - c.x, p.y - c.y, p.z - c.z) < _collectDistance) {
        egg->OnCollect(*basket);
        _fallingEggs.erase(_fallingEggs.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
    }
    if (p.y < -kOutOfViewMargin) {  // missed: back to its pool
      egg->gameObject().SetActive(false);
      _fallingEggs.erase(_fallingEggs.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::string ScreenMiniGame::RewardEggText(const std::string& rewardId) {
  if (rewardId == "normal") return "normal|egg" + std::to_string(engine::Random::Range(1, 4));
  return rewardId;
}

// Settles the round: spawning and counting stop and the field is emptied before the reward is
// worked out, so no further catch can change the progress. The progress isn't reset here, since
// GetRewardReached still needs it; ShowIntro does that.
void ScreenMiniGame::EndGame() {
  StopRound();
  _tweenId.Kill();
  if (_eggPoolCtrl) _eggPoolCtrl->ReturnAllToPool();
  _fallingEggs.clear();
  if (_characterBasketCtrl) _characterBasketCtrl->SetCanControl(false);

  std::optional<RewardStep> step = _processRewardCtrl ? _processRewardCtrl->GetRewardReached() : std::nullopt;
  if (!step) {
    engine::Log::Error("ScreenMiniGame on '{}': the round's count reaches no reward step; no egg is given", path());
  } else {
    const std::string egg = RewardEggText(step->RewardId);
    FirebaseTrackingEvent::LogEvent("get_egg_" + egg);
    engine::Log::Info("take reward: " + egg);
    GiveRewardEgg(egg);
  }
  // The level is logged before it is raised: a player at level 4 logs "egg_level_4" and 5 is
  // stored. This happens even when no reward step was reached.
  const int level = GameTrackingEvent::EASTER_EVENT_LEVEL();
  FirebaseTrackingEvent::LogEvent("egg_level_" + std::to_string(level));
  GameTrackingEvent::SetEASTER_EVENT_LEVEL(level + 1);
}

void ScreenMiniGame::OnPressXBtn() {
  UIManager* ui = UIManager::Instance();
  AskPopup* ask = ui ? ui->AskPopup() : nullptr;
  if (!ask) return;
  // The answer handler captures nothing of this screen and looks the panel up again when the
  // player confirms; declining changes nothing.
  ask->ShowPopup(std::nullopt, [](bool yes) {
    if (!yes) return;
    if (EasterEventPanel* panel = UIManager::Instance()->Get<EasterEventPanel>()) panel->ShowScreenStartGame();
  });
}

void ScreenMiniGame::GiveRewardEgg(const std::string& eggText) {
  UserEasterEgg egg;
  egg.Egg = eggText;
  // The obtained time must be filled in, because an egg with an empty TakeAt counts as already
  // hatched. NestIndex stays at -1, meaning no nest, when the egg is passed on.
  egg.TakeAt = TimeFormat::ToIso8601(engine::DateTime::Now());
  HolidayEventManager* events = HolidayEventManager::Instance();
  if (EasterEventCtrl* easter = events ? events->GetEvent<EasterEventCtrl>() : nullptr) {
    easter->AddEgg(egg);
  } else {
    engine::Log::Error("ScreenMiniGame on '{}': no Easter event to keep the egg '{}'", path(), eggText);
  }
  UIManager* ui = UIManager::Instance();
  // The layer gets the skin part alone, so "normal|egg2" is announced as "egg2".
  if (EasterRewardLayer* layer = ui ? ui->Get<EasterRewardLayer>() : nullptr) layer->ShowLayer(egg.GetSkin());
}
