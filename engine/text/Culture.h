// A culture's number symbols and name (for casing rules), and the process-wide current culture.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Culture {
 public:
  // The invariant culture: name "", "." for decimals, "," for groups.
  static const Culture& Invariant();
  // A culture by name ("en-US", "vi-VN", "tr-TR"); symbols come from ICU's locale data.
  // An ill-formed name logs a warning and gives the invariant culture.
  static Culture FromName(std::string_view name);
  // A culture with the symbols given (negative sign "-"), read from no locale data, so that
  // making one opens no ICU library: for texts whose separators are fixed.
  static Culture WithSymbols(std::string name, std::string decimal, std::string group);

  // The culture number formats and casing use by default (invariant until set; thread-safe).
  static Culture Current();
  static void SetCurrent(const Culture& culture);
  static void SetCurrent(std::string_view name) { SetCurrent(FromName(name)); }

  const std::string& Name() const { return name_; }
  const std::string& DecimalSeparator() const { return decimal_; }
  const std::string& GroupSeparator() const { return group_; }
  const std::string& NegativeSign() const { return negative_; }
  bool IsInvariant() const { return name_.empty(); }

  bool operator==(const Culture&) const = default;

 private:
  Culture(std::string name, std::string decimal, std::string group, std::string negative);

  std::string name_;
  std::string decimal_;
  std::string group_;
  std::string negative_;
};

}  // namespace engine
