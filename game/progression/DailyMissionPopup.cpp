/*
 * Shows the day's missions and pays out their reward. Init keeps a raw pointer to the set and
 * builds the rows. Refresh then works out from that set whether the claim button can be pressed;
 * it runs on enable, on show, after the intro, after a skip and after a claim. The set is read in
 * place, so its owner must keep it alive and unmoved while the popup uses it. A claim writes
 * IsClaimed into that same set and has DailyMissionManager save it.
 */
#include "game/progression/DailyMissionPopup.h"

#include <charconv>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/RewardUtils.h"
#include "game/core/UserData.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/ItemDecorManager.h"
#include "game/progression/MissionUtils.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/DefineValue.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

void DailyMissionPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_ClaimBtn", _ClaimBtn);
  v.Field("_AssignedMissionPrefab", _AssignedMissionPrefab);
  v.Field("_Content", _Content);
  v.Field("_RewardDescriptionTxt", _RewardDescriptionTxt);
  v.Field("_RewardIcon", _RewardIcon);
  v.Field("_Notice", _Notice);
}

void DailyMissionPopup::Awake() {
  Popup::Awake();
  engine::Ref<DailyMissionPopup> self(this);
  engine::BindClick(_ClaimBtn, this, &DailyMissionPopup::OnPressClaimBtn);
  // The description has the mission count filled in by code, so a language change has to rebuild
  // the text.
  engine::Localization::LanguageChanged().Add(this, [self] {
    if (self) self->LocalizeRewardDescription();
  });
}

// If this runs before Init, _mission is still null and Refresh only logs.
void DailyMissionPopup::OnEnable() { Refresh(); }

void DailyMissionPopup::ShowPopup(std::function<void()> onCompleted) {
  engine::Ref<DailyMissionPopup> self(this);
  Popup::ShowPopup([self, onCompleted = std::move(onCompleted)] {
    if (self) self->Refresh();
    if (onCompleted) onCompleted();
  });
  // Brings the button and text up to date without waiting for the intro; the callback above
  // refreshes again before the caller's onCompleted runs.
  Refresh();
}

bool DailyMissionPopup::Init(DailyMission* mission) {
  _mission = mission;
  if (!mission || mission->Missions.empty()) {
    engine::Log::Warning("Mission is empty");
    return false;
  }
  engine::GameObject* parent = _Content ? &_Content->gameObject() : nullptr;
  // Iterates by reference because each row receives the address of the element inside Missions,
  // not of a copy.
  for (AssignedMission& assigned : mission->Missions) {
    AssignedMissionCtrl* row =
        _AssignedMissionPrefab ? engine::Instantiate(_AssignedMissionPrefab.Get(), parent) : nullptr;
    // A missing template costs only the rows: the reward icon is still set and Init still returns
    // true.
    if (!row) {
      engine::Log::Error("DailyMissionPopup: no row template to show mission {}", assigned.MissionID);
      continue;
    }
    row->gameObject().SetActive(true);
    row->Init(&assigned);
    engine::Ref<DailyMissionPopup> self(this);
    row->onSkip.Add(this, [self] {
      if (self) self->Refresh();
    });
    _AssignedMissions.emplace_back(row);
  }
  if (_RewardIcon) _RewardIcon->SetRewardIcon(mission->Reward);
  Refresh();
  return true;
}

void DailyMissionPopup::Refresh() {
  if (!_mission || _mission->Missions.empty()) {
    engine::Log::Info("Mission is empty");
    return;
  }
  // Starting from true is sound only because an empty set has already returned above; otherwise no
  // missions would count as all finished.
  bool all = true;
  for (const AssignedMission& assigned : _mission->Missions) all = all && MissionUtils::IsFinished(assigned);
  if (_ClaimBtn) _ClaimBtn->SetInteractable(all && !_mission->IsClaimed);
  // Looked up on first need and then kept, so later refreshes skip the search.
  if (!_Notice)
    if (UIManager* ui = UIManager::Instance()) _Notice = ui->Get<DailyMissionNotice>();
  if (_Notice) _Notice->Check();
  LocalizeRewardDescription();
}

void DailyMissionPopup::LocalizeRewardDescription() {
  if (!_RewardDescriptionTxt || !_mission) return;
  std::string text = engine::Localization::Localize("DL.daily tasks");
  const std::string count = std::to_string(_mission->Missions.size());
  // Replaces every "{0}" and resumes the search after the inserted digits: with 3 missions, "{0}
  // of {0}" becomes "3 of 3".
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + count.size()))
    text.replace(at, 3, count);
  _RewardDescriptionTxt->SetText(text);
}

void DailyMissionPopup::OnPressClaimBtn() {
  if (!_mission) {
    engine::Log::Warning("Mission is null");
    return;
  }
  const std::string& reward = _mission->Reward;
  int amount = 0;
  // The reward counts as coins only if the whole string is a number that fits an int. "50" gives
  // 50 coins; "50a" stops before the end, and an empty or overflowing value sets ec, so these take
  // the item branch.
  auto [end, ec] = std::from_chars(reward.data(), reward.data() + reward.size(), amount);
  UIManager* ui = UIManager::Instance();
  if (ec == std::errc() && end == reward.data() + reward.size()) {
    if (ZelmarLog* log = ZelmarLog::Instance())
      log->ZResourceLog(ZelmarLog::FlowType::Source, "daily-mission", "coin", "daily-mission", amount,
                        AdsManager::LEVEL());
    FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, amount, "daily-mission");
    // The coins are credited here, before and apart from the flight, so the player gets them even
    // when there is no bar or animation to show them.
    UserData::Instance().AddCoin(amount);
    CoinBarCtrl* bar = ui && ui->Home() ? ui->Home()->CoinBar() : nullptr;
    ClaimCoinCtrl* coins = ui ? ui->CoinAnim() : nullptr;
    if (coins && bar && bar->CoinIcon() && _ClaimBtn) {
      // The coins land later, when the bar may be gone, so the callback holds a Ref and tests it.
      engine::Ref<CoinBarCtrl> home(bar);
      coins->PlayAnim(
          _ClaimBtn->transform().position(), bar->CoinIcon()->transform().position(), amount, true, false,
          [home, amount] {
            if (home) home->AddCoin(amount, 0.7f);
          },
          nullptr);
    } else if (bar) {
      bar->AddCoin(amount, 0.7f);
    }
  } else {
    const auto [type, id] = RewardUtils::GetItemInfoFromReward(reward);
    if (ItemDecorManager* catalogue = ItemDecorManager::Instance()) catalogue->UnlockAndEquipItem(type, id);
  }
  HidePopup(nullptr);
  DailyMissionManager* manager = DailyMissionManager::Instance();
  FirebaseTrackingEvent::LogEvent1Param("UI_click_claimmission", "mission_day",
                                        std::to_string(manager ? manager->IndexDay() : 0));
  // Set before SaveData so that the stored set carries the claim, and before Refresh so that the
  // button goes off.
  _mission->IsClaimed = true;
  if (manager) manager->SaveData();
  Refresh();
}
