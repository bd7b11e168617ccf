/*
 * Splits comma-separated text into rows in one pass over the bytes. One flag tells whether the
 * scan is inside quotes, the other whether the current line has produced anything yet.
 */
#include "engine/io/CsvTable.h"

namespace engine {

std::optional<std::vector<CsvTable::Row>> CsvTable::Parse(std::string_view text, std::string* error) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Row> rows;
  Row row;
  std::string field;
  bool quoted = false;      // inside a quoted field
  bool rowStarted = false;  // the current line has content
  auto endField = [&] {
    row.push_back(std::move(field));
    // A moved-from string has an unspecified value, so it is emptied before the next field uses
    // it.
    field.clear();
  };
  auto endRow = [&] {
    if (rowStarted) {
      endField();
      rows.push_back(std::move(row));
    }
    row.clear();
    field.clear();
    rowStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Commas and line breaks are plain content here, and a doubled quote becomes one: "a""b" gives
    // a"b.
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else quoted = false;
      continue;
    }
    if (c == '"') {
      quoted = rowStarted = true;
    } else if (c == ',') {
      rowStarted = true;
      endField();
    } else if (c == '\n') {
      endRow();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // the '\n' ends the row
    } else {
      rowStarted = true;
      field += c;
    }
  }
  if (quoted) {
    if (error) *error = "a quoted field is not closed";
    return std::nullopt;
  }
  // The last line may lack a line break and still counts.
  endRow();
  return rows;
}

}  // namespace engine
