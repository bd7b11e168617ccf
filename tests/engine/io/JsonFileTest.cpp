/*
 * Drives the JSON reader and writer from plain strings up to typed records on disk, using a
 * harness whose data directory holds the files. Saved data is strict: comments, trailing text and
 * invalid UTF-8 make it malformed. Assets may carry comments, and a broken one is reported under
 * the name the caller passes. The disk tests look at both the returned status and what is left in
 * the directory, because the move-aside readers change it and the plain read does not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/testing/Harness.h"

namespace fs = std::filesystem;
using engine::JsonFile;
using engine::JsonStatus;

namespace {

// The initialisers double as record defaults: for a key absent from the JSON, the WITH_DEFAULT
// macro takes the value from a default-constructed Profile.
struct Profile {
  int Coin = 10;
  std::string UserName = "Guest";
  std::vector<std::string> PurchasedItems;
};
// Must stay in the same namespace as Profile, since nlohmann finds the generated conversion
// functions by argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, Coin, UserName, PurchasedItems)

}  // namespace

TEST(JsonFile, SavedTextIsOkOrMalformedNeverMissing) {
  struct Case {
    const char* text;
    JsonStatus status;
  };
  const Case cases[] = {
      {R"({"a": 1})", JsonStatus::Ok},
      {"[1, 2]", JsonStatus::Ok},
      {"", JsonStatus::Malformed},
      {"   \n", JsonStatus::Malformed},
      {R"({"a": 1)", JsonStatus::Malformed},  // truncated
      {R"({"a": 1} trailing)", JsonStatus::Malformed},
      {"// note\n{\"a\": 1}", JsonStatus::Malformed},  // comments are for assets only
      {"{\"a\": \"\xff\"}", JsonStatus::Malformed},    // invalid UTF-8
      {R"({"a": True})", JsonStatus::Malformed},
  };
  for (const auto& c : cases) {
    auto r = JsonFile::Parse(c.text);
    EXPECT_EQ(r.status, c.status) << c.text;
    // Checked in both directions: a failure must carry an error text and a success must not.
    EXPECT_EQ(r.error.empty(), c.status == JsonStatus::Ok) << c.text;
  }
}

TEST(JsonFile, ReadSavedReportsEachStatus) {
  engine::testing::Harness h;
  fs::path dir = h.dataDir();
  engine::Files::WriteAllText(dir / "good.json", R"({"Coin": 5})");
  engine::Files::WriteAllText(dir / "bad.json", R"({"Coin": 5,)");
  // at() throws when the member is absent, so this line fails if the read gave no usable object.
  EXPECT_EQ(JsonFile::ReadSaved(dir / "good.json").value.at("Coin"), 5);
  EXPECT_EQ(JsonFile::ReadSaved(dir / "missing.json").status, JsonStatus::Missing);
  EXPECT_EQ(JsonFile::ReadSaved(dir / "bad.json").status, JsonStatus::Malformed);
  // A directory exists but cannot be read as a file, so it is told apart from a missing one.
  EXPECT_EQ(JsonFile::ReadSaved(dir).status, JsonStatus::ReadError);
  EXPECT_TRUE(fs::exists(dir / "bad.json"));  // a plain read moves nothing
}

TEST(JsonFile, MalformedFileIsMovedAsideWithAnError) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "user-data.json";
  // Occupies the destination beforehand, so the move has to replace an existing corrupt copy. The
  // text read back below must be the new broken one, not this one.
  engine::Files::WriteAllText(JsonFile::CorruptPathFor(file), "older corrupt copy");
  engine::Files::WriteAllText(file, R"({"Coin": )");

  auto r = JsonFile::ReadSavedOrMoveAside(file);
  EXPECT_EQ(r.status, JsonStatus::Malformed);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(engine::Files::ReadAllText(h.dataDir() / "user-data.json.corrupt").text, R"({"Coin": )");
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "moved aside to '" + file.string() + ".corrupt'"));
  // Now the file is missing, which a caller may treat as a first run.
  EXPECT_EQ(JsonFile::ReadSavedOrMoveAside(file).status, JsonStatus::Missing);
}

TEST(JsonFile, RecordsKeepDefaultsIgnoreUnknownMembersAndRejectWrongTypes) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "profile.json";
  struct Case {
    const char* text;
    JsonStatus status;
    int coin;
    const char* name;
  };
  // A wrong type rejects the whole record and leaves the defaults: "many" for Coin gives Malformed
  // with 10 and Guest. In the second row Coin is merely absent, so it stays 10 while UserName
  // becomes Ann.
  const Case cases[] = {
      {R"({"Coin": 7, "UserName": "Ann", "PurchasedItems": ["mold1"]})", JsonStatus::Ok, 7, "Ann"},
      {R"({"UserName": "Ann", "Extra": {"x": 1}})", JsonStatus::Ok, 10, "Ann"},
      {R"({})", JsonStatus::Ok, 10, "Guest"},
      {R"({"Coin": "many"})", JsonStatus::Malformed, 10, "Guest"},
      {R"([1, 2])", JsonStatus::Malformed, 10, "Guest"},
      {R"({"Coin": 1,)", JsonStatus::Malformed, 10, "Guest"},
  };
  for (const auto& c : cases) {
    // Written anew each round, because a malformed round moves the file away.
    engine::Files::WriteAllText(file, c.text);
    auto r = JsonFile::ReadRecord<Profile>(file);
    EXPECT_EQ(r.status, c.status) << c.text;
    EXPECT_EQ(r.value.Coin, c.coin) << c.text;
    EXPECT_EQ(r.value.UserName, c.name) << c.text;
    EXPECT_EQ(fs::exists(file), c.status == JsonStatus::Ok) << c.text;  // malformed ones moved aside
  }
  // Holds because the last row is malformed and its read moved the file. Ending the table with a
  // valid row would break this.
  EXPECT_EQ(JsonFile::ReadRecord<Profile>(file).status, JsonStatus::Missing);
}

TEST(JsonFile, WriteSavedRoundTripsAndRefusesInvalidText) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "p.json";
  Profile p{42, "Bé", {"a", "b"}};
  ASSERT_TRUE(JsonFile::WriteSaved(file, p, 2));
  auto back = JsonFile::ReadRecord<Profile>(file);
  // Stops here on failure, so the comparisons below do not run on default values.
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.value.Coin, 42);
  EXPECT_EQ(back.value.UserName, "Bé");
  EXPECT_EQ(back.value.PurchasedItems, (std::vector<std::string>{"a", "b"}));

  // The byte 0xFF never occurs in valid UTF-8, so the value cannot be serialised, and the write
  // must fail before the existing file is touched.
  EXPECT_FALSE(JsonFile::WriteSaved(file, nlohmann::json{{"UserName", "\xff"}}));
  EXPECT_TRUE(JsonFile::ReadRecord<Profile>(file).ok());  // the old content stays
}

TEST(JsonFile, AssetJsonAllowsCommentsAndNamesTheSourceWhenMalformed) {
  engine::testing::Harness h;
  auto doc = JsonFile::ParseAsset("// header\n{\"a\": /* inline */ 1}\n", "SO/Thing.json");
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(doc->at("a"), 1);
  EXPECT_FALSE(JsonFile::ParseAsset("{\"a\": }", "SO/Broken.json").has_value());
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "Malformed JSON in asset 'SO/Broken.json'"));
}
