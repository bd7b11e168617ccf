// Font settings asset: found as the resource "Localization" and kept; a clear error without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/ui/TMPSettings.h"

namespace {

// Exercises the font settings accessor both ways: without the asset it returns null and logs an
// error, and with a JSON asset it returns a filled object that later calls give back. The second
// test writes the file and sets the environment variable before it builds its harness, so both are
// in place when the lookup runs.
TEST(TMPSettingsTest, WithoutTheAssetInstanceReportsTheMissingSettings) {
  engine::testing::Harness h;
  game::RegisterGameTypes();
  EXPECT_EQ(TMPSettings::Instance(), nullptr);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                               "Localization settings not found: Assets/Localization/Resources/Localization.asset"));
}

TEST(TMPSettingsTest, TheAssetIsLoadedOnceAndKept) {
  // The process id in the name keeps test runs in parallel from writing to, or removing, one
  // another's directory.
  auto root = std::filesystem::temp_directory_path() / ("tmpsettings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  std::ofstream(root / "Localization.json") << R"({"MainFont": "DejaVuSans", "FallbackFonts": ["DejaVuSans-Bold"]})";
  ::setenv("QUIMBEL_ASSETS_DIR", root.c_str(), 1);
  {
    engine::testing::Harness h;
    game::RegisterGameTypes();
    TMPSettings* settings = TMPSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->MainFont, "DejaVuSans");
    EXPECT_EQ(settings->FallbackFonts, std::vector<std::string>{"DejaVuSans-Bold"});
    // Comparing pointers tells the kept object from a second load with equal fields.
    EXPECT_EQ(TMPSettings::Instance(), settings);
    EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0u);
  }
  std::filesystem::remove_all(root);
}

}  // namespace
