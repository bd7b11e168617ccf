/*
 * Resolves asset paths under a root directory into typed objects and checks which paths are
 * refused. A type has to be registered before it can be loaded. A path is then normalised and
 * matched without regard to case, its JSON fills a new object, and later loads of the same asset
 * and type return that same object. File operations and log entries are counted to show when the
 * disk is touched and how often a failure is reported. Tests that need files of their own build
 * them in the harness's data directory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/WorkCounters.h"
#include "engine/io/Resources.h"
#include "engine/testing/Harness.h"

namespace fs = std::filesystem;
using engine::Resources;

// Named, not anonymous: the record macros also define to_json, which these tests do not use.
namespace resources_test {

// The initialisers are the values a field keeps when the JSON leaves it out.
struct ItemSO : engine::Asset {
  int Price = 0;
  std::string Title = "untitled";
};
// Lists only the fields that JSON may fill. The name and path of an asset come from the loader
// instead.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemSO, Price, Title)

struct OtherSO : engine::Asset {
  // Differs from the 3 stored for Banana, so reading 3 shows that the file filled this type as
  // well.
  int Price = -1;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OtherSO, Price)

struct Described : engine::Asset {
  int Price = 0;
  std::string companion;  // set from the files beside the JSON
};
// companion is left out on purpose of the mapping: JSON cannot set it, only the callback given at
// registration can.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Described, Price)

}  // namespace resources_test

using resources_test::Described;
using resources_test::ItemSO;
using resources_test::OtherSO;

namespace {

// Shared by many tests and never written to here; changes to loaded assets stay in memory.
const fs::path kAssets = fs::path(QUIMBEL_TEST_FIXTURES) / "io" / "assets";

class ResourcesTest : public ::testing::Test {
 protected:
  // The harness is a member, so it is constructed before this runs and its runtime can take the
  // directory.
  void SetUp() override {
    Resources::RegisterDataType<ItemSO>();
    Resources::RegisterDataType<OtherSO>();
    h.runtime().SetAssetsDir(kAssets);
  }
  engine::testing::Harness h;
};

// Keeps the order of its input, so comparing the result checks the sorting as well as the
// contents.
std::vector<std::string> Names(const std::vector<ItemSO*>& items) {
  std::vector<std::string> names;
  for (auto* i : items) names.push_back(i->name());
  return names;
}

}  // namespace

TEST_F(ResourcesTest, LoadsDataAssetsWithIdentityAndDefaults) {
  ItemSO* apple = Resources::Load<ItemSO>("SO/Items/apple");
  ASSERT_NE(apple, nullptr);
  EXPECT_EQ(apple->Price, 1);  // comments allowed, unknown members ignored
  EXPECT_EQ(apple->name(), "apple");
  EXPECT_EQ(apple->path(), "SO/Items/apple");
  ItemSO* pie = Resources::Load<ItemSO>("SO/Items/apple-pie");
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->Title, "untitled");  // missing field keeps its default
  // The same pointer comes back, not an equal copy.
  EXPECT_EQ(Resources::Load<ItemSO>("SO/Items/apple"), apple);
  apple->Price = 99;  // catalogues change loaded assets; the change stays for the run
  // The file still says 1, so 99 shows that a repeated load does not read it again.
  EXPECT_EQ(Resources::Load<ItemSO>("SO/Items/apple")->Price, 99);
}

TEST_F(ResourcesTest, NamesMatchCaseInsensitively) {
  ItemSO* banana = Resources::Load<ItemSO>("SO/Items/Banana");
  // Without this check, spellings that all failed to load would compare equal as null pointers.
  ASSERT_NE(banana, nullptr);
  for (const char* spelling : {"so/items/banana", "SO/ITEMS/BANANA", "So/Items//banana", "./SO/Items/./Banana"})
    EXPECT_EQ(Resources::Load<ItemSO>(spelling), banana) << spelling;
  EXPECT_EQ(banana->path(), "SO/Items/Banana");  // the spelling on disk
}

TEST_F(ResourcesTest, LoadAllSortsByCaseFoldedNameAndSharesObjectsWithLoad) {
  // Loaded singly before the folder, so the check on items[3] shows that LoadAll reuses an object
  // that already exists.
  ItemSO* cherry = Resources::Load<ItemSO>("SO/Items/cherry");
  auto items = Resources::LoadAll<ItemSO>("so/items");
  // Sorting by raw bytes would put Banana and Cherry before apple, since capitals come first. date
  // lies in the Extra subfolder, so the listing includes nested folders.
  EXPECT_EQ(Names(items), (std::vector<std::string>{"apple", "apple-pie", "Banana", "Cherry", "date"}));
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[3], cherry);
  EXPECT_EQ(Resources::LoadAll<ItemSO>("SO/Items"), items);
  EXPECT_EQ(Names(Resources::LoadAll<ItemSO>("SO/Items/Extra")), (std::vector<std::string>{"date"}));
  EXPECT_TRUE(Resources::LoadAll<ItemSO>("SO/NoSuchFolder").empty());
}

TEST_F(ResourcesTest, OneObjectPerAssetAndType) {
  ItemSO* item = Resources::Load<ItemSO>("SO/Items/Banana");
  OtherSO* other = Resources::Load<OtherSO>("SO/Items/Banana");
  ASSERT_NE(item, nullptr);
  ASSERT_NE(other, nullptr);
  // The two pointer types are unrelated, so both are converted to the common base before they are
  // compared.
  EXPECT_NE(static_cast<engine::Asset*>(item), static_cast<engine::Asset*>(other));
  EXPECT_EQ(other->Price, 3);
  EXPECT_EQ(engine::AssetLink::Load<ItemSO>("SO/Items/banana"), item);  // the scene loader's way in
}

TEST_F(ResourcesTest, MissingAssetsAreNullWithoutErrors) {
  EXPECT_EQ(Resources::Load<ItemSO>("SO/Items/nothing"), nullptr);
  EXPECT_EQ(Resources::Load<ItemSO>("SO/Items/readme"), nullptr);  // no JSON: not a data asset
  EXPECT_EQ(Resources::Load<ItemSO>("SO/Items"), nullptr);         // a folder
  // Absence is an ordinary answer that callers test for, so none of the three lookups may log an
  // error.
  EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, MalformedAssetIsAnErrorNamingTheFileReportedOnce) {
  EXPECT_EQ(Resources::Load<ItemSO>("SO/Broken"), nullptr);
  EXPECT_EQ(Resources::Load<ItemSO>("so/broken"), nullptr);
  // Two spellings of one asset give one error, so the failure is remembered for the asset and not
  // for the text of the path.
  EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error,
                                        "Malformed JSON in asset '" + (kAssets / "SO/Broken.json").string() + "'"));
  h.log().Clear();
  // This asset fails at a later step than the broken one, when its content is converted to ItemSO,
  // so the message names the type.
  EXPECT_EQ(Resources::Load<ItemSO>("SO/WrongType"), nullptr);
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "Asset 'SO/WrongType' is not a valid ItemSO"));
}

// A folder read ahead on a worker: its first loads touch no file and give what a read gives; a
// malformed document is read, and reported once, where it is loaded.
TEST_F(ResourcesTest, APrefetchedFolderLoadsWithoutFileOperations) {
  // Waits for the worker to finish, so its own reads fall before the baseline taken on the next
  // line.
  Resources::PrefetchFolder("SO").wait();
  const uint64_t before = engine::WorkCounters::Counts().fileOperations;
  auto items = Resources::LoadAll<ItemSO>("SO/Items");
  EXPECT_EQ(engine::WorkCounters::Counts().fileOperations, before);
  EXPECT_EQ(Names(items), (std::vector<std::string>{"apple", "apple-pie", "Banana", "Cherry", "date"}));
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0]->Price, 1);
  EXPECT_EQ(items[1]->Title, "untitled");
  EXPECT_EQ(Resources::Load<ItemSO>("SO/Broken"), nullptr);
  // The one extra operation is the read of the broken document, which the prefetch did not keep.
  EXPECT_EQ(engine::WorkCounters::Counts().fileOperations, before + 1);
  EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "Malformed JSON in asset"));
  // Read ahead once a run: a second prefetch has nothing left to read.
  EXPECT_EQ(Resources::PrefetchFolder("so").wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

TEST_F(ResourcesTest, TextResourcesAndSceneJson) {
  engine::TextAsset* profile = Resources::LoadText("user-data-default");
  ASSERT_NE(profile, nullptr);
  // The text is handed over unparsed, so the test parses it itself.
  EXPECT_EQ(nlohmann::json::parse(profile->text).at("Coin"), 100);
  EXPECT_EQ(Resources::LoadText("USER-DATA-DEFAULT"), profile);
  ASSERT_NE(Resources::LoadText("notes"), nullptr);
  // Line breaks are kept, including the last one.
  EXPECT_EQ(Resources::LoadText("notes")->text, "first line\nsecond line\n");

  engine::RegisterIoTypes();
  auto prefab = engine::AssetLink::ReadJson("prefab");
  ASSERT_TRUE(prefab.has_value());
  EXPECT_EQ(prefab->at("name"), "Prefab");
  // Malformed and absent documents look alike to the caller: both give an empty result.
  EXPECT_FALSE(engine::AssetLink::ReadJson("SO/Broken").has_value());
  EXPECT_FALSE(engine::AssetLink::ReadJson("none").has_value());
}

TEST_F(ResourcesTest, DescriptorsSeeTheFilesBesideThem) {
  // The JSON used below is an empty object, so a Price of 1000 can only come from this callback.
  Resources::RegisterDataType<Described>([](Described& d, const engine::AssetSource& source) {
    d.Price = 1000;
    // File gives a null pointer when no such file lies beside the JSON. Asking for .TXT finds
    // pic.txt, so the extension is matched without regard to case.
    if (const fs::path* txt = source.File(".TXT")) d.companion = txt->filename().string();
  });
  Described* d = Resources::Load<Described>("so/items/readme");
  EXPECT_EQ(d, nullptr);  // a descriptor still needs its JSON
  std::ofstream(h.dataDir() / "pic.json") << "{}";
  std::ofstream(h.dataDir() / "pic.txt") << "pixels";
  h.Restart();
  // Only the directory is set again. The callback is not registered a second time, so the
  // registration outlasts the restart.
  h.runtime().SetAssetsDir(h.dataDir());
  d = Resources::Load<Described>("PIC");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Price, 1000);
  EXPECT_EQ(d->companion, "pic.txt");
}

TEST_F(ResourcesTest, UnregisteredTypeIsAnError) {
  struct Unregistered : engine::Asset {};
  // The asset itself exists and loads as ItemSO elsewhere, so the missing registration alone
  // causes the failure.
  EXPECT_EQ(Resources::Load<Unregistered>("SO/Items/apple"), nullptr);
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "No asset kind is registered for Unregistered"));
}

TEST(ResourcesRoot, OptionThenEnvironmentThenBesideTheExecutable) {
  ::setenv("QUIMBEL_ASSETS_DIR", "/tmp/env-assets", 1);
  engine::testing::Harness h;
  h.runtime().SetAssetsDir("");
  EXPECT_EQ(Resources::Root(), "/tmp/env-assets");
  h.runtime().SetAssetsDir(kAssets);
  // A directory set on the runtime wins even while the environment variable is still set.
  EXPECT_EQ(Resources::Root(), kAssets);
  // Drops the option before the variable is unset, which leaves the location of the executable as
  // the only source.
  h.runtime().SetAssetsDir("");
  ::unsetenv("QUIMBEL_ASSETS_DIR");
  // The test program sits in build/<preset>/tests/, three levels below the source tree.
  EXPECT_TRUE(fs::equivalent(Resources::Root(), fs::path(QUIMBEL_SOURCE_DIR) / "assets")) << Resources::Root();
}

// A temporary assets root beside a folder that must stay unreachable.
class Confinement : public ::testing::Test {
 protected:
  // Builds three links: a file and a folder that lead out of the root, and an alias that stays
  // inside it. The outside file is valid and priced 666, so any leak would load and be visible.
  void SetUp() override {
    Resources::RegisterDataType<ItemSO>();
    root = h.dataDir() / "game";
    outside = h.dataDir() / "outside";
    fs::create_directories(root / "SO");
    fs::create_directories(outside);
    Write(outside / "secret.json", R"({"Price": 666})");
    Write(root / "SO" / "inside.json", R"({"Price": 1})");
    fs::create_symlink(outside / "secret.json", root / "SO" / "leak.json");
    fs::create_symlink(outside, root / "SO" / "LinkOut");
    fs::create_symlink(root / "SO" / "inside.json", root / "SO" / "alias.json");
    h.runtime().SetAssetsDir(root);
  }
  static void Write(const fs::path& p, const char* text) { std::ofstream(p) << text; }
  engine::testing::Harness h;
  fs::path root, outside;
};

TEST_F(Confinement, PathsLeavingTheRootAreRefusedWithAnError) {
  // Covers steps to a parent folder, absolute paths, links and backslashes used as separators. Two
  // rows are stricter than the root alone demands: SO/.. ends at the root itself, and /SO/inside
  // is refused although SO/inside exists.
  const std::string refused[] = {
      "../outside/secret",
      "SO/../../outside/secret",
      "SO/..",
      (outside / "secret").string(),
      "/SO/inside",
      "SO/leak",
      "so/LEAK",
      "SO/LinkOut/secret",
      "SO\\..\\..\\outside\\secret",
  };
  for (const auto& path : refused) {
    // Cleared for each path, so the message found below belongs to this one.
    h.log().Clear();
    EXPECT_EQ(Resources::Load<ItemSO>(path), nullptr) << path;
    EXPECT_TRUE(
        h.log().Contains(engine::LogLevel::Error, "Refused asset path '" + path + "': it leaves the assets folder"))
        << path;
  }
  EXPECT_TRUE(Resources::LoadAll<ItemSO>("SO/LinkOut").empty());
  auto all = Resources::LoadAll<ItemSO>("");
  ASSERT_EQ(all.size(), 2u);  // alias and inside; the link out is not indexed
  // Both entries lead to inside.json, so a price other than 1 would mean that outside content got
  // in.
  for (auto* item : all) EXPECT_EQ(item->Price, 1);
  ASSERT_NE(Resources::Load<ItemSO>("SO/alias"), nullptr);  // a link that stays inside is fine
}

TEST_F(Confinement, ALinkBackToAnEnclosingFolderIsNotWalkedAgain) {
  // Added after the root was set yet still found below, so the folder is indexed at the first load
  // and not earlier.
  Write(root / "top.json", R"({"Price": 2})");
  // Up leads back to the root, which contains SO and therefore Up again; following it would never
  // end.
  fs::create_directory_symlink(root, root / "SO" / "Up");
  EXPECT_EQ(Resources::LoadAll<ItemSO>("").size(), 3u);  // alias, inside, top
  // The link is not walked, so nothing is reachable through it, while the same file still loads by
  // its direct path.
  EXPECT_EQ(Resources::Load<ItemSO>("SO/Up/top"), nullptr);
  EXPECT_NE(Resources::Load<ItemSO>("top"), nullptr);
}
