// GachaPopup: the daily gacha wheel dialog. Four spins a local day, the first free and each
// further one after a rewarded video; within a day no slot is won twice (the day's bag). A spin
// saves the bag, the count, the day and the prize at once, before the wheel turns, so closing
// or quitting never loses a won prize; 1 s after the wheel stops "OnGacha" is published and the
// claim dialog shows the prize. The day is the full local date ("DATE_LAST_SPIN"); saves from
// before it only have the day of the year ("DAY_LAST_SPIN", still written).
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/DataSpinGacha.h"
#include "game/progression/PopupClaimRewardGacha.h"
#include "game/progression/SpinController.h"
#include "game/ui/Popup.h"

class GachaPopup : public Popup {
  QUIMBEL_COMPONENT(GachaPopup, Popup)
 public:
  static constexpr const char* NUMBER_SPIN_TODAY_KEY = "NUMBER_SPIN_TODAY";
  static constexpr const char* REWARD_SPIN_TODAY = "REWARD_SPIN_TODAY";
  static constexpr const char* DAY_LAST_SPIN = "DAY_LAST_SPIN";
  static constexpr const char* DATE_LAST_SPIN = "DATE_LAST_SPIN";
  static constexpr int NUMBER_SPIN_MAX_PER_DAY = 4;

  DataSpinGacha* dataSpinGacha = nullptr;
  engine::Ref<SpinController> spinController;
  engine::Ref<engine::Button> buttonSpin;
  engine::Ref<engine::GameObject> unActiveButtonSpin;
  engine::Ref<engine::Text> textCountGachaInDay;
  engine::Ref<engine::Text> textOutOfSpin;
  engine::Ref<engine::Image> iconAd;
  engine::Ref<engine::Image> blockPanel;
  engine::Ref<PopupClaimRewardGacha> popupClaimRewardGacha;
  engine::Ref<engine::Button> buttonX;

  void Fields(engine::FieldVisitor& v) override;

  static int NUMBER_SPIN_TODAY();  // spins used today, 0 when never stored
  // The stored count when the last spin was today; 0 on a later day (the store is reset only when
  // the dialog opens).
  static int SpinsToday();
  // Writes and saves; the open dialog refreshes.
  static void SetNUMBER_SPIN_TODAY(int value);

  void ClickSpin();
  void Spin();
  // The last spin was on another local date (or never); an unreadable date counts as another day
  // and is logged when `logUnreadable`.
  static bool CheckResetDay(bool logUnreadable = true);
  void ResetDay();
  void UpdateCountSpinAndUI();
  bool Spinning() const { return spinning_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int GrantPrize(const DataSpineReward& reward);  // the skin id given, -1 for coins
  void OnSpinDone(int slot, int skinGiven);
  bool spinning_ = false;
  int pendingSlot_ = 0;
};
