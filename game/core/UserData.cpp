/*
 * Holds the profile in info_ and hands the whole record to jsonDataService_ on each save. LoadData
 * has to run before the mutators: info_ starts as a default record, and an earlier save would
 * store that record under the profile's file name. The getters fall back to 0 or an empty value
 * without a record, while the mutators dereference info_ and need one. Furniture placements are
 * kept as packed strings that DecorRoomUtils builds and splits.
 */
#include "game/core/UserData.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"
#include "engine/io/Resources.h"
#include "game/core/DecorRoomUtils.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"

namespace {
// Coins, experience and followers saturate at the 32-bit limits instead of wrapping.
int SaturatingAdd(int a, int b) {
  // The sum is taken in 64 bits, where two ints cannot overflow: 2147483000 + 1000 gives
  // 2147484000, which is then clamped to 2147483647.
  long long r = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(r, INT_MIN, INT_MAX));
}
}  // namespace

void UserData::LoadData() {
  if (auto loaded = jsonDataService_.LoadData<UserInfo>(DATA_FILE_NAME)) {
    info_ = std::move(*loaded);
    return;
  }
  // First run (or a profile moved aside): start from the default profile and save it.
  UserInfo fresh;
  engine::TextAsset* text = engine::Resources::LoadText(DEFAULT_FILE_NAME);
  if (!text) {
    engine::Log::Error("The default profile '{}' is missing; starting with an empty profile.", DEFAULT_FILE_NAME);
  } else {
    auto doc = engine::JsonFile::Parse(text->text);
    if (!doc.ok() || !engine::JsonFile::ToRecord(doc.value, fresh)) {
      engine::Log::Error("The default profile '{}' is not a valid profile; starting with an empty profile.",
                         DEFAULT_FILE_NAME);
      // from_json fills the fields one after another, so a failed conversion can leave some of
      // them set; the reset drops such a half-read profile.
      fresh = UserInfo{};
    }
  }
  info_ = std::move(fresh);
  SaveUserData();
}

void UserData::SaveUserData() {
  if (!info_) {
    engine::Log::Warning("No user data");
    return;
  }
  jsonDataService_.SaveData(DATA_FILE_NAME, *info_);
}

bool UserData::HasRecord() const {
  if (info_) return true;
  engine::Log::Info("User is null");
  return false;
}

int UserData::GetCoin() { return HasRecord() ? info_->Coin : 0; }
std::string UserData::GetUserName() { return HasRecord() ? info_->UserName : std::string(); }
int UserData::GetExp() { return HasRecord() ? info_->Exp : 0; }
int UserData::GetFollowers() { return HasRecord() ? info_->Followers : 0; }
std::vector<std::string> UserData::GetPurchasedItems() {
  return HasRecord() ? info_->PurchasedItems : std::vector<std::string>{};
}

void UserData::NotifyCoin() {
  if (onChangeCoin) onChangeCoin(info_->Coin);
}

// The new total is in place before either notification, so listeners that ask for the balance see
// it. onChangeCoin receives the total, the observer topic only the amount added.
void UserData::AddCoin(int amount) {
  info_->Coin = SaturatingAdd(info_->Coin, amount);
  NotifyCoin();
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnCollectCoin, amount);
  SaveUserData();
}

bool UserData::TakeCoin(int amount) {
  if (info_->Coin < amount) return false;
  // INT_MIN has no positive counterpart in an int, so INT_MAX stands in for its negation.
  info_->Coin = SaturatingAdd(info_->Coin, amount == INT_MIN ? INT_MAX : -amount);
  SaveUserData();
  NotifyCoin();
  return true;
}

bool UserData::CanTakeCoin(int amount) { return info_->Coin >= amount; }

void UserData::SetCoin(int coin) {
  info_->Coin = coin;
  if (onChangeCoin) onChangeCoin(coin);
  SaveUserData();
}

// The old total is kept because the level check compares both sides of the change. One call
// publishes at most one level-up, carrying the level of the new total.
void UserData::AddExp(int exp) {
  int old = info_->Exp;
  info_->Exp = SaturatingAdd(old, exp);
  if (LevelUtils::IsLevelUp(old, info_->Exp)) {
    Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnLvUp,
                                            LevelUtils::GetLevel(LevelUtils::UserType, info_->Exp));
  }
  SaveUserData();
}

void UserData::SetExp(int exp) {
  info_->Exp = exp;
  SaveUserData();
}

void UserData::AddFollowers(int followers) {
  info_->Followers = SaturatingAdd(info_->Followers, followers);
  SaveUserData();
}

void UserData::ChangeUserName(const std::string& userName) {
  info_->UserName = userName;
  SaveUserData();
}

bool UserData::AddItem(const std::string& itemId) {
  if (IsOwnedItem(itemId)) return false;
  info_->PurchasedItems.push_back(itemId);
  SaveUserData();
  return true;
}

bool UserData::IsOwnedItem(const std::string& itemId) {
  if (!info_) return false;
  const auto& items = info_->PurchasedItems;
  return std::find(items.begin(), items.end(), itemId) != items.end();
}

// Keeps one entry per pair of room and furniture: a match is replaced in place, otherwise the
// entry is appended. Index -1 removes the entry, which agrees with GetUsedFurniture answering -1
// for furniture not in use.
void UserData::UseFurniture(const std::string& roomId, const std::string& furnitureId, int index) {
  std::string entry = DecorRoomUtils::CombineRoomData(roomId, furnitureId, index);
  auto& list = info_->FurnitureUsed;
  for (size_t i = 0; i < list.size(); ++i) {
    auto [room, furniture, at] = DecorRoomUtils::SplitRoomData(list[i]);
    if (room != roomId || furniture != furnitureId) continue;
    if (index == -1) {
      // Erasing shifts the later elements, which does no harm here because the loop is left right
      // after the save.
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      list[i] = entry;
    }
    SaveUserData();
    return;
  }
  if (index == -1) {
    engine::Log::Info("Index is empty");
    return;
  }
  list.push_back(entry);
  SaveUserData();
}

int UserData::GetUsedFurniture(const std::string& roomId, const std::string& furnitureId) {
  for (const auto& e : info_->FurnitureUsed) {
    auto [room, furniture, at] = DecorRoomUtils::SplitRoomData(e);
    if (room == roomId && furniture == furnitureId) return at;
  }
  return -1;
}

// Returns the packed entries whole, index included, so a caller has to split them again to read
// the furniture.
std::vector<std::string> UserData::GetFurnitureInRoom(const std::string& roomId) {
  std::vector<std::string> out;
  for (const auto& e : info_->FurnitureUsed)
    if (std::get<0>(DecorRoomUtils::SplitRoomData(e)) == roomId) out.push_back(e);
  return out;
}
