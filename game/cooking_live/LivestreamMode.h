// LivestreamMode: which live stream an eaten item belongs to.
#pragma once

#include "engine/core/EnumNames.h"

enum class LivestreamMode { LiveJelly = 0, LiveSupermarket = 1, LiveGelato = 2, LiveSeafood = 3 };
QUIMBEL_ENUM_NAMES(LivestreamMode, {LivestreamMode::LiveJelly, "LiveJelly"},
                   {LivestreamMode::LiveSupermarket, "LiveSupermarket"}, {LivestreamMode::LiveGelato, "LiveGelato"},
                   {LivestreamMode::LiveSeafood, "LiveSeafood"})
