/*
 * Runs two coroutines side by side over the same pool, one popping the coins and one sending them
 * off. Each arrival comes back through OnCoinMoveDone, whose counter decides when the callbacks
 * run and when the controller deactivates itself. Deactivation passes through OnDisable, which
 * stops both routines and hides the coins, so a finished and an interrupted flight end in the same
 * cleanup.
 */
#include "game/ui/ClaimCoinCtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/ui/CoinBarCtrl.h"

void ClaimCoinCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_claimSound", _claimSound);
  v.Field("_overlay", _overlay);
  v.Field("_holder", _holder);
  v.Field("_delaySpawn", _delaySpawn);
  v.Field("_coinTxt", _coinTxt);
  v.Field("_timeMove", _timeMove);
  v.Field("_moveY", _moveY);
  v.Field("_easeMove", _easeMove);
}

void ClaimCoinCtrl::Awake() { CollectCoins(); }

void ClaimCoinCtrl::CollectCoins() {
  // Cleared first because the pool can be collected twice: by PlayAnim before creation and again
  // by Awake.
  _coins.clear();
  for (CoinAnim* c : GetComponentsInChildren<CoinAnim>(true)) _coins.emplace_back(c);
}

void ClaimCoinCtrl::OnDisable() {
  StopCoroutine(_spawnCoroutine);
  StopCoroutine(_moveCoroutine);
  for (const auto& coin : _coins)
    if (coin) coin->gameObject().SetActive(false);
}

void ClaimCoinCtrl::PlayAnim(engine::Vector3 fromPos, engine::Vector3 toTarget, int coin, bool showCoin,
                             bool disableTouch, std::function<void()> onFirstFinish, std::function<void()> callOnDone) {
  if (!awoken()) CollectCoins();  // an inactive controller has not been created yet
  if (_coins.empty()) {
    // A flight without coins would never end and its overlay would swallow touches for good.
    engine::Log::Warning("ClaimCoinCtrl on '{}' has no coins", path());
    if (_overlay) _overlay->SetRaycastTarget(false);
    if (onFirstFinish) onFirstFinish();
    if (callOnDone) callOnDone();
    gameObject().SetActive(false);
    return;
  }
  if (_overlay) _overlay->SetRaycastTarget(disableTouch);
  // The object has to be active before the coroutines below are started on it.
  gameObject().SetActive(true);
  _countDone = 0;
  _callOnDone = std::move(callOnDone);
  _onFirstFinish = std::move(onFirstFinish);
  if (_coinTxt) {
    if (showCoin) {
      ShowLabel(fromPos, coin);
    } else {
      _coinTxt->gameObject().SetActive(false);
    }
  }
  if (_holder) _holder->SetPosition(fromPos);
  _spawnCoroutine = StartCoroutine(SpawnCoin(this));
  _moveCoroutine = StartCoroutine(MoveCoin(this, toTarget.x, toTarget.y));
}

void ClaimCoinCtrl::FlyToBar(engine::Vector3 fromPos, CoinBarCtrl& bar, int coin, bool disableTouch) {
  // The bar may be destroyed while the coins fly, so the callback holds a checked reference
  // instead of the plain one.
  engine::Ref<CoinBarCtrl> target(&bar);
  PlayAnim(
      fromPos, bar.CoinIcon()->transform().position(), coin, true, disableTouch,
      [target, coin] {
        if (target) target->AddCoin(coin, CoinBarCtrl::DEFAULT_TIME);
      },
      nullptr);
}

// The label rises by _moveY from the start point and then hides; with the default values that is
// 100 units in one second.
void ClaimCoinCtrl::ShowLabel(engine::Vector3 fromPos, int coin) {
  engine::Text& label = *_coinTxt;
  label.gameObject().SetActive(true);
  label.transform().SetPosition(fromPos);
  std::string text = "+";
  text += std::to_string(coin);
  label.SetText(text);
  engine::Ref<engine::Text> ref(&label);
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::MoveY(label.transform(), fromPos.y + _moveY, _timeMove).SetEase(_easeMove))
      .AppendCallback([ref] {
        if (ref) ref->gameObject().SetActive(false);
      });
}

engine::Routine ClaimCoinCtrl::SpawnCoin(ClaimCoinCtrl* self) {
  // The loop runs over a copy because CollectCoins may refill _coins while the routine is
  // suspended, which would invalidate the iteration.
  auto coins = self->_coins;
  for (const auto& coin : coins) {
    if (coin) coin->Spawn();
    co_await engine::WaitForSeconds{self->_delaySpawn};
  }
}

engine::Routine ClaimCoinCtrl::MoveCoin(ClaimCoinCtrl* self, float x, float y) {
  auto coins = self->_coins;
  engine::Ref<ClaimCoinCtrl> ref(self);
  for (const auto& coin : coins) {
    // Waiting before the move, where SpawnCoin waits after the pop, keeps each coin one delay
    // behind its own appearance. With 0.1 s the third coin pops at about 0.2 s and leaves at about
    // 0.3 s.
    co_await engine::WaitForSeconds{self->_delaySpawn};
    if (coin)
      coin->MoveToTarget({x, y}, [ref] {
        if (ref) ref->OnCoinMoveDone();
      });
  }
}

void ClaimCoinCtrl::OnCoinMoveDone() {
  _countDone += 1;
  if (_countDone == 1 && _onFirstFinish) _onFirstFinish();
  if (_claimSound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(_claimSound);
  }
  // With five coins the first arrival runs _onFirstFinish and the fifth runs _callOnDone. The size
  // is read from the current pool.
  if (_countDone == static_cast<int>(_coins.size())) {
    if (_callOnDone) _callOnDone();
    _callOnDone = nullptr;
    gameObject().SetActive(false);
  }
}
