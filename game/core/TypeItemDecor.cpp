/*
 * Converts between decor categories and their names through one table indexed by the enum's value,
 * so kNames must keep the enum's order.
 */
#include "game/core/TypeItemDecor.h"

namespace {
constexpr const char* kNames[] = {"skin", "pet", "bg", "table", "decor"};
}

const char* ToString(TypeItemDecor type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < 5 ? kNames[i] : "";
}

std::optional<TypeItemDecor> ParseTypeItemDecor(std::string_view name) {
  for (int i = 0; i < 5; ++i)
    if (name == kNames[i]) return static_cast<TypeItemDecor>(i);
  return std::nullopt;
}
