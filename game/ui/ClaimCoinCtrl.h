// ClaimCoinCtrl: the flying coins. A fixed pool pops at a start point one after another and
// flies to a target (usually the visible coin bar's icon), with a "+" label of the amount and
// callbacks at the first and at the last arrival.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/CoinAnim.h"

class CoinBarCtrl;

class ClaimCoinCtrl : public engine::Script {
  QUIMBEL_COMPONENT(ClaimCoinCtrl, engine::Script)

 public:
  engine::AudioClip* _claimSound = nullptr;
  engine::Ref<engine::Image> _overlay;  // swallows touches during a flight when asked
  engine::Ref<engine::RectTransform> _holder;
  float _delaySpawn = 0.1f;
  engine::Ref<engine::Text> _coinTxt;
  float _timeMove = 1.0f;
  float _moveY = 100.0f;
  engine::Ease _easeMove = engine::Ease::OutCubic;
  std::vector<engine::Ref<CoinAnim>> _coins;  // the subtree's coins, taken at creation
  engine::RoutineHandle _spawnCoroutine;
  engine::RoutineHandle _moveCoroutine;
  int _countDone = 0;
  std::function<void()> _callOnDone;
  std::function<void()> _onFirstFinish;

  void Fields(engine::FieldVisitor& v) override;

  // Flies the pool from fromPos to toTarget (world points); coin is only the label's number.
  // A second call during a flight replaces the callbacks and the count, not the routines.
  virtual void PlayAnim(engine::Vector3 fromPos, engine::Vector3 toTarget, int coin, bool showCoin, bool disableTouch,
                        std::function<void()> onFirstFinish, std::function<void()> callOnDone);
  // Flies the coins from fromPos to the bar's coin icon with the amount shown; the bar counts up
  // by coin over CoinBarCtrl::DEFAULT_TIME from the first arrival. The bar must have its icon.
  void FlyToBar(engine::Vector3 fromPos, CoinBarCtrl& bar, int coin, bool disableTouch);

 protected:
  void Awake() override;
  void OnDisable() override;  // stops the flight and hides every coin; no callback follows
  virtual void OnCoinMoveDone();

 private:
  void CollectCoins();
  static engine::Routine SpawnCoin(ClaimCoinCtrl* self);
  static engine::Routine MoveCoin(ClaimCoinCtrl* self, float x, float y);
  void ShowLabel(engine::Vector3 fromPos, int coin);
};
