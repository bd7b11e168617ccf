/*
 * Checks how AssetIndex turns a folder tree into assets and how it answers lookups. Both tests
 * write small files below the harness's data folder first and build the index afterwards, since it
 * is made from what is on disk. Find takes a path without its extension in whatever case, while
 * Under lists a folder with its subfolders. Both give pointers to AssetSource entries, which carry
 * the path, the name and the files of an asset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/AssetIndex.h"
#include "engine/testing/Harness.h"

namespace fs = std::filesystem;
using engine::AssetIndex;
using engine::AssetSource;

namespace {

// Leaves the folders out, because the harness's data folder is part of the absolute paths.
std::vector<std::string> FileNames(const AssetSource& source) {
  std::vector<std::string> names;
  for (const auto& f : source.files) names.push_back(f.filename().string());
  return names;
}

}  // namespace

// Names are split at their last dot as the filesystem library splits them; files that share a
// path apart from the extension are one asset; of two that differ only by case the first in
// byte order is kept, with a warning.
TEST(AssetIndexWalk, SplitsNamesAndGroupsFilesLikeTheFilesystemLibrary) {
  engine::testing::Harness h;
  const fs::path root = h.dataDir() / "assets";
  for (const char* file : {"Sprites/Hero.json", "Sprites/hero.PNG", "Sprites/Deep/er/a.b.json", "Sprites/.hidden",
                           "Sprites/trailing.", "Twins/Case.json", "Twins/case.json"}) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "{}";
  }
  // A folder without files must add no asset, or the size check below would be off.
  fs::create_directories(root / "Empty");
  AssetIndex index(root);

  struct Case {
    const char* request;
    const char* path;
    const char* name;
    std::vector<std::string> files;
  };
  // "a.b.json" loses only its last part, ".hidden" is all name and no extension, and "trailing."
  // loses its dot. For Hero, "Hero.json" sorts before "hero.PNG" because capitals have lower byte
  // values, so it comes first and gives the asset its spelling.
  const Case cases[] = {
      {"sprites/HERO", "Sprites/Hero", "Hero", {"Hero.json", "hero.PNG"}},
      {"Sprites/Deep/er/a.b", "Sprites/Deep/er/a.b", "a.b", {"a.b.json"}},
      {"Sprites/.hidden", "Sprites/.hidden", ".hidden", {".hidden"}},
      {"Sprites/trailing", "Sprites/trailing", "trailing", {"trailing."}},
      {"twins/case", "Twins/Case", "Case", {"Case.json"}},
  };
  for (const Case& c : cases) {
    const AssetSource* source = index.Find(c.request);
    ASSERT_NE(source, nullptr) << c.request;
    EXPECT_EQ(source->path, c.path) << c.request;
    EXPECT_EQ(source->name, c.name) << c.request;
    EXPECT_EQ(FileNames(*source), c.files) << c.request;
    for (const auto& file : source->files) EXPECT_TRUE(file.is_absolute()) << file;
  }
  // Seven files make five assets: the two Hero files are joined and "case.json" is dropped.
  EXPECT_EQ(index.size(), std::size(cases));
  const AssetSource* hero = index.Find("Sprites/Hero");
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->File(".png"), nullptr);
  EXPECT_EQ(hero->File(".png")->filename(), "hero.PNG");
  // Compares addresses: File gives a pointer into the asset's own list, and it ignores the case of
  // the extension.
  EXPECT_EQ(hero->File(".JSON"), &hero->files[0]);
  EXPECT_EQ(hero->File(".txt"), nullptr);
  // An empty extension matches only a file that has none, so Hero gives null while ".hidden" gives
  // its file.
  EXPECT_EQ(hero->File(""), nullptr);
  EXPECT_NE(index.Find("Sprites/.hidden")->File(""), nullptr);
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Warning, "case.json' differs from '"));
  EXPECT_EQ(index.Under("sprites").size(), 4u);
  EXPECT_TRUE(index.Under("Empty").empty());
}

// A folder's assets, its subfolders' included, by folded name and then by folded path.
TEST(AssetIndexWalk, UnderListsByFoldedNameThenPath) {
  engine::testing::Harness h;
  const fs::path root = h.dataDir() / "assets";
  // "Packed" starts with the letters of "Pack", so a folder compared as bare text would wrongly
  // take in its file.
  for (const char* file : {"Pack/0/zed.json", "Pack/b/Apple.json", "Pack/a/apple.json", "Pack/c/alpha.json",
                           "Pack/b_10.json", "Pack/B_1.json", "Pack/b-2.json", "Packed/x.json", "Other/a.json"}) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "{}";
  }
  AssetIndex index(root);
  auto paths = [&index](std::string_view folder, std::string_view namePrefix) {
    std::vector<std::string> out;
    for (const AssetSource* source : index.Under(folder, namePrefix)) out.push_back(source->path);
    return out;
  };
  using Paths = std::vector<std::string>;
  // The names decide first, so "zed" is last although its folder "0" sorts first. The two apples
  // tie and go by path, a before b. In byte order "-" comes before "_", and "b_1" before the
  // longer "b_10".
  EXPECT_EQ(paths("PACK", ""),
            (Paths{"Pack/c/alpha", "Pack/a/apple", "Pack/b/Apple", "Pack/b-2", "Pack/B_1", "Pack/b_10", "Pack/0/zed"}));
  // Only names that start with the prefix, whichever their case or folder.
  EXPECT_EQ(paths("pack", "AP"), (Paths{"Pack/a/apple", "Pack/b/Apple"}));
  EXPECT_EQ(paths("pack", "b_1"), (Paths{"Pack/B_1", "Pack/b_10"}));
  // The prefix is held against the name alone, so a piece of a folder path finds nothing.
  EXPECT_EQ(paths("pack", "b/"), Paths{});
}
