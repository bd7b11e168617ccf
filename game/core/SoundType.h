// SoundType: the eating sound of a dish; EmotionType: the eater's reaction to it.
#pragma once

#include "engine/core/EnumNames.h"

// Gives two sets of constants fixed numbers and pairs each constant with its text name. The name
// tables are kept by hand next to the enums, so a new constant needs both a number here and an
// entry in its table.
enum class SoundType {
  Non = 0,
  Noodle = 1,
  Canndy = 2,
  Snack = 3,
  Rice = 4,
  Drink = 5,
  Chew = 6,
  Bingsu = 7,
  Jelly = 8,
  Bread = 9,
  Soup = 10,
  Gum = 11,
  Juicy = 12,
  Crunchy = 13,
  Bite = 14
};
// The texts repeat the constants letter for letter, "Canndy" included, so a respelling has to be
// made in both places to keep them equal.
QUIMBEL_ENUM_NAMES(SoundType, {SoundType::Non, "Non"}, {SoundType::Noodle, "Noodle"}, {SoundType::Canndy, "Canndy"},
                   {SoundType::Snack, "Snack"}, {SoundType::Rice, "Rice"}, {SoundType::Drink, "Drink"},
                   {SoundType::Chew, "Chew"}, {SoundType::Bingsu, "Bingsu"}, {SoundType::Jelly, "Jelly"},
                   {SoundType::Bread, "Bread"}, {SoundType::Soup, "Soup"}, {SoundType::Gum, "Gum"},
                   {SoundType::Juicy, "Juicy"}, {SoundType::Crunchy, "Crunchy"}, {SoundType::Bite, "Bite"})

enum class EmotionType { None = 0, Spicefire = 1, Disgurt = 2, Happyface = 3, Sourface = 4, Coldface = 5 };
QUIMBEL_ENUM_NAMES(EmotionType, {EmotionType::None, "None"}, {EmotionType::Spicefire, "Spicefire"},
                   {EmotionType::Disgurt, "Disgurt"}, {EmotionType::Happyface, "Happyface"},
                   {EmotionType::Sourface, "Sourface"}, {EmotionType::Coldface, "Coldface"})
