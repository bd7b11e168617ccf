// Positional composite formatting: "{0:00}:{1:00}", "{0,-8}", "{{" and "}}" for braces.
// Numbers use NumberFormat with the format after ':'; bools read "True"/"False"; strings ignore
// the format. A malformed item or a missing argument throws FormatError.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/text/Culture.h"

namespace engine {

// One argument of StringFormat: a number, a bool or a text.
class FormatArg {
 public:
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value) : value_(static_cast<int64_t>(value)) {}
  FormatArg(bool value) : value_(value) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const std::string& value) : value_(value) {}

  // The argument's text for one item's format ("" when none was given).
  std::string Format(std::string_view format, const Culture& culture) const;

 private:
  std::variant<int64_t, float, double, bool, std::string> value_;
};

std::string StringFormatWith(const Culture& culture, std::string_view format, std::initializer_list<FormatArg> args);

template <class... A>
std::string StringFormat(std::string_view format, const A&... args) {
  return StringFormatWith(Culture::Current(), format, {FormatArg(args)...});
}

}  // namespace engine
