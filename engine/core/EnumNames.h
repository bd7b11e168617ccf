// Enum name tables: an enum gets names for scene files, dumps and logged texts by declaring
// QUIMBEL_ENUM_NAMES(Type, {Type::A, "A"}, …) in its own namespace (found by argument lookup).
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNames(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

// The name of a value; empty when the table has none.
template <NamedEnum E>
std::string_view EnumToName(E value) {
  for (const auto& entry : EnumNames(E{}))
    if (entry.value == value) return entry.name;
  return {};
}

// The value of a name (exact spelling).
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumNames(E{}))
    if (entry.name == name) return entry.value;
  return std::nullopt;
}

}  // namespace engine

#define QUIMBEL_ENUM_NAMES(E, ...)                               \
  inline std::span<const ::engine::EnumEntry<E>> EnumNames(E) {  \
    static const ::engine::EnumEntry<E> table[] = {__VA_ARGS__}; \
    return table;                                                \
  }
