// DirectMode: the game modes that buttons and missions point at.
#pragma once

#include "engine/core/EnumNames.h"

// The values are written out, so a member's number does not depend on its position.
enum class DirectMode {
  MakeJelly = 0,
  Supermarket = 1,
  PartimeJob = 2,
  MakeGelato = 3,
  Gacha = 4,
  Decor = 5,
  Other = 6
};
// Pairs each mode with its exact spelling, PartimeJob included; a new member needs an entry too.
QUIMBEL_ENUM_NAMES(DirectMode, {DirectMode::MakeJelly, "MakeJelly"}, {DirectMode::Supermarket, "Supermarket"},
                   {DirectMode::PartimeJob, "PartimeJob"}, {DirectMode::MakeGelato, "MakeGelato"},
                   {DirectMode::Gacha, "Gacha"}, {DirectMode::Decor, "Decor"}, {DirectMode::Other, "Other"})
