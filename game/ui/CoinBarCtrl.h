// CoinBarCtrl: a coin display. Its number is display only: read from the profile when the bar
// is enabled and counted up or down by callers. The run's registry finds the bar on screen.
#pragma once

#include <vector>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CoinBarCtrl : public engine::Script {
  QUIMBEL_COMPONENT(CoinBarCtrl, engine::Script)

 public:
  static constexpr float DEFAULT_TIME = 0.7f;

  engine::Ref<engine::Image> _coinIcon;
  engine::Ref<engine::Text> _coinTxt;
  bool _loadCoinFromData = true;
  int _curCoin = 0;

  void Fields(engine::FieldVisitor& v) override;

  // The registry, in the order of first enabling; a bar leaves it when destroyed.
  static const std::vector<engine::Ref<CoinBarCtrl>>& COIN_BARS();
  static CoinBarCtrl* GetActiveCoinBar();  // the first active in the hierarchy, or null
  static std::vector<CoinBarCtrl*> GetActiveCoinBars();
  static void AddCoinBar(CoinBarCtrl* bar);  // a bar already there keeps its place
  static void RemoveCoinBar(CoinBarCtrl* bar);

  engine::Image* CoinIcon() const { return _coinIcon.Get(); }
  int CurrentCoin() const { return _curCoin; }

  void SetCoinTxt(int coin);  // the number and the label at once
  // Count the shown number by coin (negative counts down) over timeIncr seconds.
  void AddCoin(int coin, float timeIncr);
  // Count down by coin, never below 0.
  void TakeCoin(int coin, float timeIncr);

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void CountTo(int from, int to, float seconds);
};
