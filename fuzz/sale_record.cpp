// Feeds arbitrary bytes to the sale shelf's record reader: a document that parses must give a
// record or nothing, never throw; a record read back from its own text is the same record; any
// stored day text gives a calendar day or nothing, and the due test never throws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/io/JsonFile.h"
#include "game/supermarket_seafood/SaleData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)SaleData::ParseDay(text);
  (void)SaleData::IsPlainName(text);
  auto doc = engine::JsonFile::Parse(text);
  if (!doc.ok()) return 0;
  std::optional<SaleData> record = SaleData::FromJson(doc.value);
  if (!record) return 0;
  auto again = engine::JsonFile::Parse(record->ToJson().dump());
  std::optional<SaleData> back = again.ok() ? SaleData::FromJson(again.value) : std::nullopt;
  if (!back || back->SaleItems != record->SaleItems || back->SaleCombos != record->SaleCombos ||
      back->DayStartSale != record->DayStartSale)
    std::abort();
  if (std::optional<engine::DateTime> day = SaleData::ParseDay(record->DayStartSale))
    if (SaleData::FormatDay(*day).size() != 10) std::abort();
  return 0;
}
