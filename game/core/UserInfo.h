// UserInfo: the saved player profile ("user-data.json"); the JSON keys are the field names.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct UserInfo {
  int Coin = 0;
  std::string UserName;
  int Exp = 0;
  int Followers = 0;
  std::vector<std::string> PurchasedItems;
  std::vector<std::string> FurnitureUsed;
  bool operator==(const UserInfo&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserInfo, Coin, UserName, Exp, Followers, PurchasedItems,
                                                FurnitureUsed)
