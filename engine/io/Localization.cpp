/*
 * Merges the CSV files of a folder into one per-run table, where each key holds its texts by
 * language slot. T() loads the table on first access, and Load clears and refills it in place. A
 * lookup finds the key's cells, then the slot of the current language, and falls back to slot 0.
 * Languages first seen in a later file are appended, so the slots already given out keep their
 * meaning.
 */
#include "engine/io/Localization.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/io/CsvTable.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

struct Table {
  bool loaded = false;
  std::vector<std::string> languages;
  std::unordered_map<std::string, std::vector<std::string>> texts;  // key -> text per language
  std::string current;
  std::set<std::string, std::less<>> warned;
  Event<> changed;
};

Table& T() {
  Table& t = RunLocal<Table>();
  if (!t.loaded) Localization::Load();
  return t;
}

// Gives languages.size(), one past the last slot, when the language is absent.
std::size_t LanguageIndex(const Table& t, std::string_view language) {
  auto it = std::find(t.languages.begin(), t.languages.end(), language);
  return static_cast<std::size_t>(it - t.languages.begin());
}

// Maps each column of a header to a language slot of the table (npos: skipped).
std::vector<std::size_t> Columns(Table& t, const CsvTable::Row& header, const std::string& file) {
  std::vector<std::size_t> columns(header.size(), std::string::npos);
  // Column 0 is the key, so it stays npos.
  for (std::size_t c = 1; c < header.size(); ++c) {
    if (!LanguageFromName(header[c])) {
      Log::Error("Localization table '{}': column '{}' is not a language name", file, header[c]);
      continue;
    }
    std::size_t slot = LanguageIndex(t, header[c]);
    if (slot == t.languages.size()) t.languages.push_back(header[c]);
    columns[c] = slot;
  }
  return columns;
}

void AddTable(Table& t, const std::vector<CsvTable::Row>& rows, const std::string& file) {
  if (rows.empty()) return;
  std::vector<std::size_t> columns = Columns(t, rows.front(), file);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const CsvTable::Row& row = rows[r];
    if (row.empty() || row[0].empty()) continue;
    // Keys are unique across files too: the first file in index order wins, and a later row with
    // that key adds no languages to it.
    auto [it, added] = t.texts.try_emplace(row[0]);
    if (!added) {
      Log::Error("Localization table '{}': duplicate key '{}', the first entry is kept", file, row[0]);
      continue;
    }
    for (std::size_t c = 1; c < row.size() && c < columns.size(); ++c) {
      if (columns[c] == std::string::npos) continue;
      // Cells are stored by slot, not column: with English in slot 0 and German in slot 1, a file
      // headed "key,German" writes its column 1 to slot 1 and leaves slot 0 blank.
      if (it->second.size() <= columns[c]) it->second.resize(columns[c] + 1);
      it->second[columns[c]] = row[c];
    }
  }
}

}  // namespace

bool Localization::Load() {
  Table& t = RunLocal<Table>();
  // Set before the work because HasLanguage below goes through T(), which would otherwise call
  // Load again without end.
  t.loaded = true;
  t.languages.clear();
  t.texts.clear();
  t.warned.clear();
  bool found = false;
  for (const AssetSource* source : Resources::Index().Under(kFolder)) {
    const std::filesystem::path* file = source->File(".csv");
    if (!file) continue;
    ReadResult text = Files::ReadAllText(*file);
    std::string error = text.error;
    auto rows = text.ok() ? CsvTable::Parse(text.text, &error) : std::nullopt;
    if (!rows) {
      Log::Error("Could not read the localization table '{}': {}", file->string(), error);
      continue;
    }
    AddTable(t, *rows, file->string());
    found = true;
  }
  if (!found) Log::Error("No localization table in '{}'", (Resources::Root() / kFolder).string());
  // A reload keeps the chosen language while the table still has it. Otherwise English is taken if
  // present or if there are no languages at all, else slot 0. LanguageChanged isn't raised here.
  if (!HasLanguage(t.current)) t.current = HasLanguage("English") || t.languages.empty() ? "English" : t.languages[0];
  return found;
}

std::string Localization::Localize(std::string_view key) {
  Table& t = T();
  auto it = t.texts.find(std::string(key));
  if (it == t.texts.end()) {
    if (t.warned.insert(std::string(key)).second) Log::Warning("Localization: missing key '{}'", key);
    return std::string(key);
  }
  const auto& cells = it->second;
  std::size_t slot = LanguageIndex(t, t.current);
  // The cells may stop before this slot, since they grow only as far as the key's row reaches.
  if (slot < cells.size() && !cells[slot].empty()) return cells[slot];
  return cells.empty() ? std::string() : cells[0];
}

bool Localization::HasKey(std::string_view key) { return T().texts.count(std::string(key)) != 0; }

const std::string& Localization::CurrentLanguage() { return T().current; }

bool Localization::SetCurrentLanguage(std::string_view language) {
  Table& t = T();
  if (!HasLanguage(language)) {
    Log::Warning("Localization: the table has no language '{}'", language);
    return false;
  }
  if (t.current == language) return true;
  t.current = std::string(language);
  t.changed.Invoke();
  return true;
}

const std::vector<std::string>& Localization::Languages() { return T().languages; }

bool Localization::HasLanguage(std::string_view language) {
  const Table& t = T();
  return std::find(t.languages.begin(), t.languages.end(), language) != t.languages.end();
}

// Goes past T(), so subscribing doesn't load the table.
Event<>& Localization::LanguageChanged() { return RunLocal<Table>().changed; }

}  // namespace engine
