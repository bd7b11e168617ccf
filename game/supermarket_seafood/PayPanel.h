// PayPanel: the pay screen. It hands the bought products to the self-checkout machine; once all
// are scanned its Done button plays the payment (display only: products are charged when eaten
// on the stream), tells the missions, shows an interstitial and, _timeToNext seconds later, opens
// the supermarket live stream. X asks, then goes home. After Done, X no longer answers and the
// pending hand-over dies with the screen.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/PayMachineCtrl.h"
#include "game/ui/AlphaTweenAnim.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/IPanel.h"

class PayPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(PayPanel, engine::Script)
 public:
  static constexpr const char* kInterPlacement = "complete-to-live-spmk";

  engine::Ref<PayMachineCtrl> _payMachineCtrl;
  engine::Ref<engine::Button> _doneBtn;
  engine::Ref<engine::Button> _xBtn;
  float _timeToNext = 2.5f;
  engine::Ref<AlphaTweenAnim> _alphaTweenAnim;
  engine::Ref<CoinBarCtrl> _coinBarCtrl;

  void Fields(engine::FieldVisitor& v) override;

  const std::vector<SupermarketItemSO*>& Items() const { return _items; }
  bool IsPaid() const { return _paid; }

  // Activates the screen and calls back after the fade's duration.
  void ShowIntro(std::function<void()> onCompleted) override;
  void ShowOuttro(std::function<void()> onCompleted) override;
  virtual void ShowPanel(const std::vector<SupermarketItemSO*>& items);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnPressDoneBtn();
  virtual void OnPressXBtn();
  // Runs `next` after `seconds` unless the screen is left first.
  void HandOverAfter(float seconds, std::function<void()> next);

  std::vector<SupermarketItemSO*> _items;

 private:
  // The buttons' own handlers: Done locks X out before the overridable press runs, and X answers
  // only until Done.
  void PressDone();
  void PressX();

  bool _paid = false;
  engine::Tween _handOver;
};
