// UserInfo: the saved player profile ("user-data.json"); the JSON keys are the field names.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/SavedNumbers.h"

struct UserInfo {
  int Coin = 0;
  std::string UserName;
  int Exp = 0;
  int Followers = 0;
  std::vector<std::string> PurchasedItems;
  std::vector<std::string> FurnitureUsed;
  bool operator==(const UserInfo&) const = default;
};
inline void to_json(nlohmann::json& j, const UserInfo& u) {
  j = {{"Coin", u.Coin},
       {"UserName", u.UserName},
       {"Exp", u.Exp},
       {"Followers", u.Followers},
       {"PurchasedItems", u.PurchasedItems},
       {"FurnitureUsed", u.FurnitureUsed}};
}
// Missing members keep their defaults; counts beyond 32 bits saturate with a warning.
inline void from_json(const nlohmann::json& j, UserInfo& u) {
  const UserInfo def;
  u.Coin = engine::IntMember(j, "Coin", def.Coin);
  u.UserName = j.value("UserName", def.UserName);
  u.Exp = engine::IntMember(j, "Exp", def.Exp);
  u.Followers = engine::IntMember(j, "Followers", def.Followers);
  u.PurchasedItems = j.value("PurchasedItems", def.PurchasedItems);
  u.FurnitureUsed = j.value("FurnitureUsed", def.FurnitureUsed);
}
