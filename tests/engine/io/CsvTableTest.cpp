/*
 * Checks that CsvTable::Parse turns text into rows of fields, or gives no value and a reason when
 * a quoted field stays open.
 */
#include <gtest/gtest.h>

#include "engine/io/CsvTable.h"

using engine::CsvTable;
using Rows = std::vector<CsvTable::Row>;

TEST(CsvTable, ParsesQuotedFieldsAndLineEnds) {
  struct Case {
    const char* text;
    Rows rows;
  };
  // A leading byte order mark is dropped and blank lines make no row, yet empty fields count:
  // "k,," is one row of three.
  const Case cases[] = {
      {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"\xEF\xBB\xBFKey,English\n", {{"Key", "English"}}},
      {"k,\"x, y\",\"say \"\"hi\"\"\"\n", {{"k", "x, y", "say \"hi\""}}},
      {"k,\"two\nlines\"\n", {{"k", "two\nlines"}}},
      {"k,,\n", {{"k", "", ""}}},
      {"\n\nk\n\n", {{"k"}}},
      {"k,\"\"\n", {{"k", ""}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    auto rows = CsvTable::Parse(c.text);
    ASSERT_TRUE(rows.has_value()) << c.text;
    EXPECT_EQ(*rows, c.rows) << c.text;
  }
}

TEST(CsvTable, UnclosedQuoteIsAnError) {
  std::string error;
  EXPECT_FALSE(CsvTable::Parse("k,\"open\n", &error).has_value());
  EXPECT_EQ(error, "a quoted field is not closed");
}
