/*
 * Checks which folder DataFolder picks and when it is made. The environment variables are tried in
 * a fixed order, and a folder set on the runtime goes before them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/io/DataFolder.h"
#include "engine/testing/Harness.h"

namespace fs = std::filesystem;
using engine::DataFolder;

TEST(DataFolder, ResolutionOrder) {
  struct Case {
    const char* dataDirEnv;
    const char* xdg;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/tmp/q-env", "/tmp/xdg", "/tmp/home", "/tmp/q-env"},
      {"", "/tmp/xdg", "/tmp/home", "/tmp/xdg/quimbel"},  // empty counts as unset
      {nullptr, "/tmp/xdg", "/tmp/home", "/tmp/xdg/quimbel"},
      {nullptr, nullptr, "/tmp/home", "/tmp/home/.local/share/quimbel"},
      {nullptr, "", "/tmp/home", "/tmp/home/.local/share/quimbel"},
  };
  // Null removes the variable and "" sets it to an empty text, so the two cases stay apart.
  auto set = [](const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  };
  for (const auto& c : cases) {
    set("QUIMBEL_DATA_DIR", c.dataDirEnv);
    set("XDG_DATA_HOME", c.xdg);
    set("HOME", c.home);
    EXPECT_EQ(DataFolder::Resolve(), c.expected) << c.expected;
  }
}

TEST(DataFolder, RuntimeOptionWinsAndTheFolderIsCreated) {
  ::setenv("QUIMBEL_DATA_DIR", "/tmp/not-this-one", 1);
  engine::testing::Harness h;
  fs::path dir = h.dataDir() / "nested" / "data";
  h.runtime().SetDataDir(dir);
  // SetDataDir only notes the path; the folder appears, with its missing parents, when Path is
  // called.
  EXPECT_FALSE(fs::exists(dir));
  EXPECT_EQ(DataFolder::Path(), dir);
  EXPECT_TRUE(fs::is_directory(dir));
}
