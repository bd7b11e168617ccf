// CsvTable: rows of fields from comma-separated text (quoted fields may hold commas, quotes
// written twice and line breaks; CRLF or LF line ends; a leading UTF-8 byte-order mark ignored).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CsvTable {
 public:
  using Row = std::vector<std::string>;

  // The rows of text, blank lines skipped; nullopt (with error set) when a quote is left open.
  static std::optional<std::vector<Row>> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace engine
