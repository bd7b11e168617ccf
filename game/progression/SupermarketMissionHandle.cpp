/*
 * Advances an assigned mission from supermarket events. Init reads the mission type and subscribes
 * to the one topic that fits it; each handler then unpacks its payload and ignores a wrong type.
 * Payments and eaten items are checked against the mission's parameters by filtering the list on
 * item type and counting what is left, before progress is increased.
 */
#include "game/progression/SupermarketMissionHandle.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/core/ObserverTopic.h"
#include "game/core/SupermarketItemData.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/ui/UIManager.h"

namespace {
using Items = std::vector<SupermarketItemSO*>;

// Items are told apart by asset name, so two entries with the same name count once; nulls are not
// counted.
std::size_t Distinct(const Items& items) {
  std::set<std::string> names;
  for (const SupermarketItemSO* item : items)
    if (item) names.insert(item->name());
  return names.size();
}

// The items of the type list, in order, repeats kept.
Items OfType(const Items& items, const std::string& type) {
  Items kept;
  for (SupermarketItemSO* item : items)
    if (item && SupermarketItemData::IsType(type, *item)) kept.push_back(item);
  return kept;
}

// Text that does not start with an integer, or is out of range, gives 0, which turns the minimum
// into no limit. Trailing characters are ignored: "3x" reads as 3.
int IntParam(const std::string& text) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    engine::Log::Error("SupermarketMissionHandle: minCount '{}' is no integer", text);
    return 0;
  }
}
}  // namespace

// A refusal by the base or an unreadable type returns before anything is subscribed.
bool SupermarketMissionHandle::Init(AssignedMission* mission) {
  if (!BaseMissionHandle::Init(mission)) return false;
  if (!ReadMissionType(_missionType, "MissionType is invalid!", true)) return false;
  switch (_missionType) {
    case MissionType::Livestream:
      Subscribe(ObserverTopic::OnSpmkLiveComplete, &SupermarketMissionHandle::OnLiveComplete);
      break;
    case MissionType::BuyItem: Subscribe(ObserverTopic::OnSpmkPay, &SupermarketMissionHandle::OnPay); break;
    case MissionType::ConsumeItem:
      Subscribe(ObserverTopic::OnSpmkConsumeItem, &SupermarketMissionHandle::OnConsumeItem);
      break;
    case MissionType::PlayGame: Subscribe(ObserverTopic::OnSpmkPickItem, &SupermarketMissionHandle::OnPickItem); break;
  }
  return true;
}

// The amount must be met twice, by the whole payment and by the items of the wanted type. With 3
// required, uniqueItem "true" and minCount 2, a payment of 4 with 3 matching items under 2 names
// passes; with only 2 matching it fails. Without uniqueItem, minCount plays no part.
bool SupermarketMissionHandle::IsSuitablePayment(const Items& paid) const {
  const int required = _MissionSo->AmountRequired;
  if (static_cast<int>(paid.size()) < required) return false;
  const std::string color = Param("color");
  std::string unique = Param("uniqueItem");
  // The unsigned char parameter matters, as tolower is undefined for negative values.
  std::transform(unique.begin(), unique.end(), unique.begin(), [](unsigned char c) { return std::tolower(c); });
  const int minCount = IntParam(Param("minCount"));
  const Items kept = OfType(paid, color);
  if (static_cast<int>(kept.size()) < required) return false;
  if (unique != "true") return true;
  return static_cast<int>(Distinct(kept)) >= minCount;
}

// Take eaten items A, A, B where only A is of the type, with 3 required and minCount 2. Two are
// kept under one name, so "must-match" fails (2 of 3), "must-different" fails (1 below 2), and any
// other constraint passes.
bool SupermarketMissionHandle::IsSuitableEatenList(const Items& eaten) const {
  if (static_cast<int>(eaten.size()) < _MissionSo->AmountRequired) return false;
  const std::string type = Param("type");
  const std::string constraint = Param("itemConstraint");
  const int minCount = IntParam(Param("minCount"));
  const Items kept = OfType(eaten, type);
  if (static_cast<int>(kept.size()) < minCount) return false;
  const std::size_t distinct = Distinct(kept);
  engine::Log::Info("Distinct: {}", distinct);
  if (constraint == "must-match") return kept.size() == eaten.size();
  if (constraint == "must-different") return static_cast<int>(distinct) >= minCount;
  return true;
}

void SupermarketMissionHandle::OnLiveComplete(const std::any& data) {
  // Only the payload's type is checked; an empty list counts as a completed live too.
  if (!std::any_cast<Items>(&data)) {
    engine::Log::Warning("Supermarket mission handle is invalid!");
    return;
  }
  IncreaseProgress(1);
}

void SupermarketMissionHandle::OnPay(const std::any& data) {
  const auto* paid = std::any_cast<Items>(&data);
  if (!paid) {
    engine::Log::Warning("data is not a list of SupermarketItemSO");
    return;
  }
  // One suitable payment adds the full required amount at once. Payments are judged singly, so two
  // that are each too small do not add up.
  if (IsSuitablePayment(*paid)) IncreaseProgress(_MissionSo->AmountRequired);
}

void SupermarketMissionHandle::OnBuyItemSpmk(const std::any& data) {
  const auto* paid = std::any_cast<Items>(&data);
  if (paid && IsSuitablePayment(*paid)) IncreaseProgress(1);
}

void SupermarketMissionHandle::OnConsumeItem(const std::any& data) {
  // The payload only has to be of the right type. What is judged is the live panel's whole list of
  // consumed items, so without that panel there is no progress.
  if (!std::any_cast<SupermarketItemSO*>(&data)) return;
  engine::Log::Info("OnConsumeItem");
  UIManager* ui = UIManager::Instance();
  SupermarketLivePanel* live = ui ? ui->Get<SupermarketLivePanel>() : nullptr;
  if (live && IsSuitableEatenList(live->ConsumeItems())) IncreaseProgress(1);
}

void SupermarketMissionHandle::OnPickItem(const std::any& data) {
  const auto* item = std::any_cast<SupermarketItemSO*>(&data);
  // The first test covers a wrong payload type, the second a null item inside a right one.
  if (item && *item && (*item)->ShelfName == Param("boxGame")) IncreaseProgress(1);
}
