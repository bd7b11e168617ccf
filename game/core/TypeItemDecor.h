// TypeItemDecor: the decor categories of reward and owned-item ids ("skin12").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

enum class TypeItemDecor { skin = 0, pet = 1, bg = 2, table = 3, decor = 4 };
QUIMBEL_ENUM_NAMES(TypeItemDecor, {TypeItemDecor::skin, "skin"}, {TypeItemDecor::pet, "pet"}, {TypeItemDecor::bg, "bg"},
                   {TypeItemDecor::table, "table"}, {TypeItemDecor::decor, "decor"})

const char* ToString(TypeItemDecor type);
std::optional<TypeItemDecor> ParseTypeItemDecor(std::string_view name);  // exact member name
