// DecorType: the kinds of cooking items, each with its resource folder; UnlockType: how an item
// is obtained.
#pragma once

#include <array>
#include <string>

#include "engine/core/EnumNames.h"

// The member names are data as well as code: DecorTypeName and DecorFolder build resource paths
// from them, so renaming a member moves where its assets are looked up. An underscore becomes a
// folder level, which puts the Hamburger kinds side by side under "Hamburger/". A new member also
// needs an entry in the name table and in kAllDecorTypes, whose size is written out;
// GetDecorItemsByLevel skips a kind missing from that array.
enum class DecorType {
  // Also the ItemType a DecorItemSO has until its data sets another.
  Mold = 0,
  Jellywater = 1,
  Plate = 2,
  Topping1 = 3,
  // The one kind whose sort asset gets the extra CheckFirstSprinkles call at load.
  Topping2 = 4,
  Cup = 5,
  Icecream = 6,
  // Icons are matched by position, but pictures by the item's exact name.
  GelatoTopping = 7,
  Hamburger_Cheese = 8,
  // For both crust kinds the picture is the sprite named after the item plus "_1"; the icon goes
  // by position.
  Hamburger_CrustDown = 9,
  Hamburger_CrustUp = 10,
  Hamburger_Meat = 11,
  // Matched by name throughout: the icon is the item's name plus "-bottle", the picture the bare
  // name. Sprite order and count therefore do not matter here.
  Hamburger_Sauce = 12,
  Hamburger_Topping = 13,
  Hamburger_Vegetable1 = 14,
  Hamburger_Vegetable2 = 15,
  Seafood = 16
};
// DecorTypeName reads its text from this table, so each string has to equal the folder and sort
// asset naming, letter case included.
QUIMBEL_ENUM_NAMES(DecorType, {DecorType::Mold, "Mold"}, {DecorType::Jellywater, "Jellywater"},
                   {DecorType::Plate, "Plate"}, {DecorType::Topping1, "Topping1"}, {DecorType::Topping2, "Topping2"},
                   {DecorType::Cup, "Cup"}, {DecorType::Icecream, "Icecream"},
                   {DecorType::GelatoTopping, "GelatoTopping"}, {DecorType::Hamburger_Cheese, "Hamburger_Cheese"},
                   {DecorType::Hamburger_CrustDown, "Hamburger_CrustDown"},
                   {DecorType::Hamburger_CrustUp, "Hamburger_CrustUp"}, {DecorType::Hamburger_Meat, "Hamburger_Meat"},
                   {DecorType::Hamburger_Sauce, "Hamburger_Sauce"}, {DecorType::Hamburger_Topping, "Hamburger_Topping"},
                   {DecorType::Hamburger_Vegetable1, "Hamburger_Vegetable1"},
                   {DecorType::Hamburger_Vegetable2, "Hamburger_Vegetable2"}, {DecorType::Seafood, "Seafood"})

// Every kind, in the order of the enumeration.
inline constexpr std::array<DecorType, 17> kAllDecorTypes = {DecorType::Mold,
                                                             DecorType::Jellywater,
                                                             DecorType::Plate,
                                                             DecorType::Topping1,
                                                             DecorType::Topping2,
                                                             DecorType::Cup,
                                                             DecorType::Icecream,
                                                             DecorType::GelatoTopping,
                                                             DecorType::Hamburger_Cheese,
                                                             DecorType::Hamburger_CrustDown,
                                                             DecorType::Hamburger_CrustUp,
                                                             DecorType::Hamburger_Meat,
                                                             DecorType::Hamburger_Sauce,
                                                             DecorType::Hamburger_Topping,
                                                             DecorType::Hamburger_Vegetable1,
                                                             DecorType::Hamburger_Vegetable2,
                                                             DecorType::Seafood};

// The member name ("Hamburger_Sauce").
std::string DecorTypeName(DecorType type);
// The resource folder: the member name with every "_" replaced by "/" ("Hamburger/Sauce").
std::string DecorFolder(DecorType type);

// DecorItemSO starts as Free, so an item whose data gives no other value keeps that.
enum class UnlockType { Free = 0, Coin = 1, Ads = 2 };
QUIMBEL_ENUM_NAMES(UnlockType, {UnlockType::Free, "Free"}, {UnlockType::Coin, "Coin"}, {UnlockType::Ads, "Ads"})
