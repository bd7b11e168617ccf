// GiftPopup: a viewer's coin gift during a live stream. The phone rings, then the dialog shows
// the viewer's avatar and the amount with a countdown; a rewarded video takes the coins.
#pragma once

#include <functional>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/PhoneCtrl.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/Popup.h"
#include "game/ui/TimeProcessCtrl.h"

class GiftPopup : public Popup {
  QUIMBEL_COMPONENT(GiftPopup, Popup)

 public:
  static constexpr const char* kRewardFor = "ClaimGift";

  engine::Ref<engine::Button> _claimBtn;
  engine::Ref<engine::Text> _coinTxt;
  engine::Ref<engine::Image> _avt;
  engine::Ref<TimeProcessCtrl> _processCtrl;  // the countdown bar
  engine::Ref<CoinBarCtrl> _coinBarCtrl;      // the live screen's coin bar
  engine::Ref<PhoneCtrl> _phone;
  std::vector<engine::Sprite*> _botIcons;
  float _delayShowGift = 3.0f;  // before the phone rings
  float _timeStay = 8.0f;       // how long the gift stays claimable
  int _coinReward = 0;
  std::function<void()> _onHideDone;

  void Fields(engine::FieldVisitor& v) override;

  // After _delayShowGift the phone rings with a random donation; then the gift shows.
  void ShowGift();
  // Shows a gift at once, without the base opening; replaces any gift on screen.
  void ShowGift(engine::Sprite* avt, int coin, float timeLimit, std::function<void()> callOnHideDone);
  // The stream that offered the gift is over: a gift still waiting to ring is dropped and one on
  // screen closes, so that it never covers the next screen's controls.
  void EndGift();
  // Every close, whichever way, runs the gift's close callback once, after the caller's.
  void HidePopup(std::function<void()> callbackOnComplete) override;
  using Popup::ShowPopup;

 protected:
  void Awake() override;

 private:
  void Ring(int coin);
  void OnOutOfTime();
  void OnClaim();
  void GrantGift();
  void FlyCoins(int coin);
  bool closing_ = false;
  int offer_ = 0;  // counts the ended streams; a pending gift of an earlier one does nothing
};
