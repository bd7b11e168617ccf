/*
 * Runs the daily wheel from the button press to the claim, keeping the day's state in Preferences.
 * OnEnable starts a new bag and count when the stored day is not today. ClickSpin calls Spin
 * directly or after a video; Spin draws a slot, pays it through GrantPrize and saves, and only
 * then turns the wheel. OnSpinDone later publishes OnGacha and opens the claim dialog, or
 * OnDisable publishes it if the dialog closes mid-turn. spinning_ stays true from the draw until
 * one of these two ends the turn, and blocks further spins meanwhile.
 */
#include "game/progression/GachaPopup.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Preferences.h"
#include "engine/text/DateTime.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/LocalDateText.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/progression/GachaDraw.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/DefineValue.h"

namespace {
// This pointer lets the static SetNUMBER_SPIN_TODAY refresh the dialog. Awake sets it and
// OnDestroy clears it, so it also stays set while the dialog is merely disabled.
GachaPopup*& OpenDialog() {
  static GachaPopup* dialog = nullptr;
  return dialog;
}
}  // namespace

void GachaPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("dataSpinGacha", dataSpinGacha);
  v.Field("spinController", spinController);
  v.Field("buttonSpin", buttonSpin);
  v.Field("unActiveButtonSpin", unActiveButtonSpin);
  v.Field("textCountGachaInDay", textCountGachaInDay);
  v.Field("textOutOfSpin", textOutOfSpin);
  v.Field("iconAd", iconAd);
  v.Field("blockPanel", blockPanel);
  v.Field("popupClaimRewardGacha", popupClaimRewardGacha);
  v.Field("buttonX", buttonX);
}

int GachaPopup::NUMBER_SPIN_TODAY() { return engine::Preferences::GetInt(NUMBER_SPIN_TODAY_KEY, 0); }

// Passing false keeps a mere query from logging an unreadable date.
int GachaPopup::SpinsToday() { return CheckResetDay(false) ? 0 : NUMBER_SPIN_TODAY(); }

void GachaPopup::SetNUMBER_SPIN_TODAY(int value) {
  engine::Preferences::SetInt(NUMBER_SPIN_TODAY_KEY, value);
  engine::Preferences::Save();
  // The refresh reads the count back from Preferences, so it must follow the write.
  if (GachaPopup* dialog = OpenDialog()) dialog->UpdateCountSpinAndUI();
}

void GachaPopup::Awake() {
  Popup::Awake();
  OpenDialog() = this;
  if (dataSpinGacha) {
    const std::size_t n = dataSpinGacha->reward.size();
    if (n < static_cast<std::size_t>(NUMBER_SPIN_MAX_PER_DAY) || n > static_cast<std::size_t>(GachaDraw::kMaxSlots))
      engine::Log::Error("GachaPopup on '{}': {} wheel slots; the wheel needs 4 to 10", path(), n);
    if (dataSpinGacha->ratioSpinData.size() < static_cast<std::size_t>(NUMBER_SPIN_MAX_PER_DAY))
      engine::Log::Error(
          "GachaPopup on '{}': {} weight tables; one per daily spin is needed, the missing ones draw the bag's first "
          "slot",
          path(), dataSpinGacha->ratioSpinData.size());
  } else {
    engine::Log::Error("GachaPopup on '{}': no wheel data; spins are off", path());
  }
  if (spinController) spinController->SpawnReward(dataSpinGacha);
  engine::BindClick(buttonSpin, this, &GachaPopup::ClickSpin);
  if (buttonX && buttonX != _hideBtn) engine::BindClick(buttonX, this, &GachaPopup::HidePopup, nullptr);
}

void GachaPopup::OnDestroy() {
  // Another instance may have replaced the pointer since, so a dialog clears only its own entry.
  if (OpenDialog() == this) OpenDialog() = nullptr;
}

void GachaPopup::OnEnable() {
  if (spinning_) return;
  if (CheckResetDay()) ResetDay();
  UpdateCountSpinAndUI();
}

bool GachaPopup::CheckResetDay(bool logUnreadable) {
  const engine::DateTime today = engine::DateTime::Today();
  const std::string date = engine::Preferences::GetString(DATE_LAST_SPIN, "");
  if (!date.empty()) {
    // Any other date starts a new day, an earlier one included, as after the clock is set back.
    if (auto last = LocalDateText::Read(date)) return last->Date() != today;
    if (logUnreadable)
      engine::Log::Error("GachaPopup: the last spin date '{}' is unreadable; the day starts again", date);
    return true;
  }
  // The default -1 matches no day of the year, so a player with neither key stored gets a fresh
  // day.
  return engine::Preferences::GetInt(DAY_LAST_SPIN, -1) != today.DayOfYear();
}

void GachaPopup::ResetDay() {
  const int n = dataSpinGacha ? static_cast<int>(dataSpinGacha->reward.size()) : 0;
  // Six slots give ",0,1,2,3,4,5". The bag is stored before the count because setting the count is
  // what saves both.
  engine::Preferences::SetString(REWARD_SPIN_TODAY, GachaDraw::FullBag(n));
  SetNUMBER_SPIN_TODAY(0);
}

void GachaPopup::UpdateCountSpinAndUI() {
  const int s = NUMBER_SPIN_TODAY();
  if (textCountGachaInDay)
    textCountGachaInDay->SetText(std::to_string(s) + "/" + std::to_string(NUMBER_SPIN_MAX_PER_DAY));
  const bool out = s >= NUMBER_SPIN_MAX_PER_DAY;
  if (textOutOfSpin) textOutOfSpin->SetEnabled(out);
  if (unActiveButtonSpin) unActiveButtonSpin->SetActive(out);
  if (buttonSpin)
    buttonSpin->gameObject().SetActive(!(unActiveButtonSpin && unActiveButtonSpin->activeInHierarchy()) && !out);
  // The first spin is free, so the ad icon shows from a count of 1 on.
  if (iconAd) iconAd->SetEnabled(s != 0);
}

void GachaPopup::ClickSpin() {
  const int s = NUMBER_SPIN_TODAY();
  if (s >= NUMBER_SPIN_MAX_PER_DAY || spinning_ || !dataSpinGacha) return;
  if (s == 0) {
    Spin();
    return;
  }
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // The video may end after the dialog is gone, so the reward callback holds it by Ref and checks
  // it.
  engine::Ref<GachaPopup> self(this);
  ads->ShowVideo(
      [self, s] {
        // The count is read again: a reward that arrives after another spin does not spin twice.
        if (self && !self->spinning_ && NUMBER_SPIN_TODAY() == s) self->Spin();
      },
      "Gacha");
}

void GachaPopup::Spin() {
  const int s = NUMBER_SPIN_TODAY();
  if (s >= NUMBER_SPIN_MAX_PER_DAY || spinning_ || !dataSpinGacha || dataSpinGacha->reward.empty()) return;
  std::string bag = engine::Preferences::GetString(REWARD_SPIN_TODAY, "");
  const std::vector<int> none;
  // The table is chosen by the spins already used, so the third spin (s = 2) reads
  // ratioSpinData[2]. Without a table the draw gives position 0.
  const std::vector<int>& weights =
      s < static_cast<int>(dataSpinGacha->ratioSpinData.size()) ? dataSpinGacha->ratioSpinData[s].ratioSpin : none;
  // A weight belongs to a position in what is left of the bag, not to a fixed slot: in ",0,2,3"
  // position 1 is slot 2.
  const int position = GachaDraw::DrawPosition(weights, engine::Random::Range(0, 100));
  int slot = GachaDraw::TakeFromBag(bag, position);
  if (slot < 0 || slot >= static_cast<int>(dataSpinGacha->reward.size())) {
    engine::Log::Error("GachaPopup: the day's bag '{}' gave no slot of the wheel; slot 0 is won", bag);
    slot = 0;
  }
  // Set before anything is paid or stored, so that closing the dialog from here on is handled by
  // OnDisable, which needs pendingSlot_ to find the reward.
  spinning_ = true;
  pendingSlot_ = slot;
  if (blockPanel) blockPanel->SetEnabled(true);
  const engine::DateTime today = engine::DateTime::Today();
  engine::Preferences::SetInt(DAY_LAST_SPIN, today.DayOfYear());
  engine::Preferences::SetString(DATE_LAST_SPIN, LocalDateText::Write(today));
  engine::Preferences::SetString(REWARD_SPIN_TODAY, bag);
  const int skinGiven = GrantPrize(dataSpinGacha->reward[slot]);  // the profile is written here
  SetNUMBER_SPIN_TODAY(s + 1);                                    // saves the store
  engine::Ref<GachaPopup> self(this);
  // The wheel's stop and a missing wheel share this path. The dialog is checked again after the
  // delay, as it may be destroyed within that second.
  auto done = [self, slot, skinGiven] {
    if (self)
      self->Invoke(
          [self, slot, skinGiven] {
            if (self) self->OnSpinDone(slot, skinGiven);
          },
          1.0f);
  };
  if (spinController) spinController->Spin(slot, done);
  else done();
}

int GachaPopup::GrantPrize(const DataSpineReward& reward) {
  ItemDecorManager* catalogue = ItemDecorManager::Instance();
  // A skin slot pays its amount in coins when there is no catalogue or no unowned gacha skin is
  // left.
  if (reward.typeSpinReward == TypeSpinReward::skin && catalogue && ItemDecorManager::existSkinGacha()) {
    const int skin = ItemDecorManager::ID_SKIN_GACHA_IN_DAY();
    catalogue->UnlockAndEquipItem(TypeItemDecor::skin, skin);
    // Whether a gacha skin is still unowned decides the next skin slot: its skin, or its coins.
    ItemDecorManager::existSkinGacha() = catalogue->CheckExistSkinGacha();
    // With the last gacha skin gone, skin slots now pay coins, so the views are filled again from
    // their own data.
    if (!ItemDecorManager::existSkinGacha() && spinController)
      for (auto& view : spinController->listReward)
        if (view) view->FillData(view->data);
    return skin;
  }
  UserData::Instance().AddCoin(reward.amount);
  if (ZelmarLog* log = ZelmarLog::Instance())
    log->ZResourceLog(ZelmarLog::FlowType::Source, "gacha", "coin", "gacha", reward.amount, AdsManager::LEVEL());
  FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, reward.amount, "gacha");
  return -1;
}

void GachaPopup::OnDisable() {
  // A turn that ended normally has already been published by OnSpinDone, so nothing is left to do.
  if (!spinning_) return;
  // Closed mid-turn: the prize is already paid; the turn and its claim are dropped, the topic kept.
  CancelInvoke();
  if (spinController) spinController->Stop();
  spinning_ = false;
  if (blockPanel) blockPanel->SetEnabled(false);
  // CancelInvoke above drops a waiting OnSpinDone, so the turn is published here once and not a
  // second time.
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnGacha, dataSpinGacha->reward[pendingSlot_]);
}

void GachaPopup::OnSpinDone(int slot, int skinGiven) {
  // Cleared before the notice and the claim dialog, so that if either disables this dialog,
  // OnDisable does not publish the same turn again.
  spinning_ = false;
  if (blockPanel) blockPanel->SetEnabled(false);
  const DataSpineReward reward = dataSpinGacha->reward[slot];
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnGacha, reward);
  if (popupClaimRewardGacha) popupClaimRewardGacha->ShowPrize(reward, skinGiven);
}
