// UserData: the one owner of the player's profile. Every mutator rewrites "user-data.json" at
// once; AddCoin publishes "OnCollectCoin" and AddExp publishes "OnLvUp" when the level changes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/JsonDataService.h"
#include "game/core/Singleton.h"
#include "game/core/UserInfo.h"

class UserData : public Qo::Singleton<UserData> {
 public:
  static constexpr const char* DATA_FILE_NAME = "user-data.json";
  static constexpr const char* DEFAULT_FILE_NAME = "user-data-default";

  std::function<void(int)> onChangeCoin;

  void LoadData();
  void SaveUserData();

  int GetCoin();
  std::string GetUserName();
  int GetExp();
  int GetFollowers();
  std::vector<std::string> GetPurchasedItems();

  void AddCoin(int amount);
  bool TakeCoin(int amount);
  bool CanTakeCoin(int amount);
  void SetCoin(int coin);
  void AddExp(int exp);
  void SetExp(int exp);
  void AddFollowers(int followers);
  void ChangeUserName(const std::string& userName);
  bool AddItem(const std::string& itemId);
  bool IsOwnedItem(const std::string& itemId);

  void UseFurniture(const std::string& roomId, const std::string& furnitureId, int index);
  int GetUsedFurniture(const std::string& roomId, const std::string& furnitureId);
  std::vector<std::string> GetFurnitureInRoom(const std::string& roomId);

  const std::optional<UserInfo>& Info() const { return info_; }

 private:
  bool HasRecord() const;  // logs "User is null" when absent
  void NotifyCoin();
  std::optional<UserInfo> info_ = UserInfo{};
  JsonDataService jsonDataService_;
};
