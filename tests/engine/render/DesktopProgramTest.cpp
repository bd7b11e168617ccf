// The built desktop program run as a child process without a display: a screenshot run writes
// a PNG, scripted taps act before it, a headless run ends by itself with 0 after its seconds or
// frames, and SIGTERM during a run quits cleanly with the preferences on disk. A program that
// cannot run says why in one line and exits non-zero; it finds its assets from a build or an
// installed copy anywhere.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/DataFolderLock.h"
#include "engine/render/SdlImageCodec.h"
#include "engine/render/SdlLibrary.h"

namespace {

namespace fs = std::filesystem;

fs::path Program() {
  const char* build = std::getenv("QUIMBEL_BUILD_DIR");
  return build ? fs::path(build) / "app" / "quimbel" : fs::path();
}

class DesktopProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program = Program();
    ASSERT_TRUE(fs::exists(program)) << "build the quimbel target first (looked for '" << program << "')";
    work = fs::temp_directory_path() / ("quimbel-app-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(work);
    fs::create_directories(work);
  }
  void TearDown() override {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    fs::remove_all(work);
  }

  // Starts the program without a display; its output goes to <work>/out.txt. An empty value in
  // env unsets the variable.
  void Start(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
    pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::unsetenv("DISPLAY");
      ::unsetenv("WAYLAND_DISPLAY");
      for (const auto& [k, v] : env)
        if (v.empty()) ::unsetenv(k.c_str());
        else ::setenv(k.c_str(), v.c_str(), 1);
      int out = ::open((work / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(out, 1);
      ::dup2(out, 2);
      std::vector<std::string> all{program.string()};
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (auto& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }

  // The exit code, or nullopt when it has not ended (or not normally) within the time.
  std::optional<int> Wait(std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
      pid_t r = ::waitpid(pid, &status, WNOHANG);
      if (r == pid) {
        pid = -1;
        if (WIFEXITED(status)) return WEXITSTATUS(status);
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }

  std::string Output() const {
    std::ifstream in(work / "out.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The lines of the output that are not blank.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(Output());
    for (std::string line; std::getline(in, line);)
      if (line.find_first_not_of(" \t\r") != std::string::npos) lines.push_back(line);
    return lines;
  }

  fs::path program;
  fs::path work;
  pid_t pid = -1;
};

TEST_F(DesktopProgramTest, ScreenshotRunWritesAPngOfTheLogicalScreenWithoutADisplay) {
  fs::path shot = work / "out.png";
  Start({"--screenshot", shot.string(), "--seconds", "1", "--data-dir", (work / "data").string()});
  EXPECT_EQ(Wait(std::chrono::seconds(60)), 0) << Output();
  ASSERT_TRUE(fs::exists(shot)) << Output();
  ASSERT_TRUE(engine::SdlLibrary::Start());
  auto png = engine::DecodePngWithSdl(shot);
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, 1080);
  EXPECT_EQ(png->height, 1920);
  // The main scene draws something: the frame is not one flat colour.
  bool varied = false;
  for (const auto& p : png->pixels) varied = varied || !(p == png->pixels.front());
  EXPECT_TRUE(varied);
}

TEST_F(DesktopProgramTest, ScreenshotWithATestAdShowsTheAdOverTheGame) {
  fs::path shot = work / "ad.png";
  Start({"--screenshot", shot.string(), "--seconds", "1", "--show-test-ad", "interstitial", "--data-dir",
         (work / "data").string()});
  EXPECT_EQ(Wait(std::chrono::seconds(60)), 0) << Output();
  ASSERT_TRUE(engine::SdlLibrary::Start());
  auto png = engine::DecodePngWithSdl(shot);
  ASSERT_TRUE(png.has_value()) << Output();
  // The backdrop (#0F0F17) fills the corners; light text sits in the upper middle.
  for (std::size_t i : {std::size_t{0}, png->pixels.size() - 1, std::size_t{1080 * 1900 + 20}}) {
    const auto p = png->pixels.at(i);
    EXPECT_TRUE(p.r < 24 && p.g < 24 && p.b < 32) << i << ": " << int(p.r) << "," << int(p.g) << "," << int(p.b);
  }
  int bright = 0;
  for (int y = 600; y < 800; ++y)
    for (int x = 0; x < 1080; ++x) bright += png->pixels.at(static_cast<std::size_t>(y) * 1080 + x).r > 200;
  EXPECT_GT(bright, 500);
}

TEST_F(DesktopProgramTest, ScreenshotOfHomeShowsTheBannerTheGameShows) {
  fs::path shot = work / "banner.png";
  Start({"--screenshot", shot.string(), "--seconds", "12", "--data-dir", (work / "data").string()});
  EXPECT_EQ(Wait(std::chrono::seconds(90)), 0) << Output();
  EXPECT_NE(Output().find("ShowBanner"), std::string::npos) << Output();
  ASSERT_TRUE(engine::SdlLibrary::Start());
  auto png = engine::DecodePngWithSdl(shot);
  ASSERT_TRUE(png.has_value()) << Output();
  // The banner box (#F5F5E6 with a blue border) spans the width of the bottom 168 rows.
  auto fill = [](engine::Color32 p) { return p.r == 245 && p.g == 245 && p.b == 230; };
  for (int y : {1920 - 150, 1920 - 84, 1920 - 20}) {
    int filled = 0;
    for (int x = 0; x < 1080; ++x) filled += fill(png->pixels.at(static_cast<std::size_t>(y) * 1080 + x));
    EXPECT_GT(filled, 540) << "row " << y;
  }
  int above = 0;
  for (int x = 0; x < 1080; ++x) above += fill(png->pixels.at(static_cast<std::size_t>(1920 - 200) * 1080 + x));
  EXPECT_LT(above, 540);
}

TEST_F(DesktopProgramTest, ScriptedTapsActAtTheirGameTimeBeforeTheScreenshot) {
  // The test ad's close button (top-right, offered after a 5 s countdown), in screenshot pixels.
  struct Case {
    const char* tap;
    bool closes;
  };
  const Case cases[] = {{"920,100@6", true}, {"920,100@2", false}, {"540,960@6", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tap);
    fs::path shot = work / "tap.png";
    Start({"--screenshot", shot.string(), "--seconds", "7", "--show-test-ad", "interstitial", "--tap", c.tap,
           "--data-dir", (work / "data").string()});
    EXPECT_EQ(Wait(std::chrono::seconds(60)), 0) << Output();
    const std::string out = Output();
    EXPECT_NE(out.find("Scripted tap at"), std::string::npos) << out;
    EXPECT_EQ(out.find("Test ad 'interstitial' closed (watched to the end)") != std::string::npos, c.closes) << out;
    ASSERT_TRUE(engine::SdlLibrary::Start());
    auto png = engine::DecodePngWithSdl(shot);
    ASSERT_TRUE(png.has_value()) << out;
    const auto corner = png->pixels.front();  // the ad's dark backdrop, or the game's light one
    EXPECT_EQ(corner.r > 100, c.closes) << int(corner.r) << "," << int(corner.g) << "," << int(corner.b);
  }
}

TEST_F(DesktopProgramTest, AMalformedTapIsRefusedWithItsText) {
  for (const char* tap : {"540,960", "540@2", "a,b@1", "540,960@-1", "540,960@"}) {
    SCOPED_TRACE(tap);
    Start({"--headless", "--seconds", "1", "--tap", tap, "--data-dir", (work / "data").string()});
    auto code = Wait(std::chrono::seconds(30));
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
    EXPECT_NE(Output().find(std::string("'") + tap + "' is not X,Y@SECONDS"), std::string::npos) << Output();
  }
}

TEST_F(DesktopProgramTest, HeadlessRunEndsAfterItsGameSecondsWithZero) {
  Start({"--headless", "--seconds", "2", "--data-dir", (work / "data").string()});
  EXPECT_EQ(Wait(std::chrono::seconds(60)), 0) << Output();
}

TEST_F(DesktopProgramTest, HeadlessRunWithAFrameLimitEndsAfterItsFramesWithZero) {
  // Without a limit a headless run goes on until a signal.
  Start({"--headless", "--frames", "3", "--data-dir", (work / "data").string()});
  EXPECT_EQ(Wait(std::chrono::seconds(60)), 0) << Output();
}

// The descriptor named in QUIMBEL_READY_FD gets one newline once the first frame has run, while
// the program goes on; a value that names no usable descriptor is ignored with a line.
TEST_F(DesktopProgramTest, TheFirstFrameIsSignalledOnTheDescriptorNamedInTheEnvironment) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  Start({"--headless", "--data-dir", (work / "data").string()}, {{"QUIMBEL_READY_FD", std::to_string(ends[1])}});
  ::close(ends[1]);
  char got[2] = {};
  EXPECT_EQ(::read(ends[0], got, sizeof got), 1) << Output();  // the newline, then the write end closed
  EXPECT_EQ(got[0], '\n');
  EXPECT_EQ(Wait(std::chrono::milliseconds(200)), std::nullopt) << "a run without limits goes on: " << Output();
  EXPECT_EQ(::read(ends[0], got, sizeof got), 0);
  ::close(ends[0]);
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(std::chrono::seconds(30)), 0) << Output();

  for (const char* value : {"", "x", "3x", "2", "97"}) {
    Start({"--headless", "--frames", "1", "--data-dir", (work / "data").string()}, {{"QUIMBEL_READY_FD", value}});
    EXPECT_EQ(Wait(std::chrono::seconds(60)), 0) << value << ": " << Output();
    const bool unset = *value == '\0';
    EXPECT_EQ(Output().find("QUIMBEL_READY_FD='" + std::string(value) +
                            "' is not an open descriptor above 2: ignored") != std::string::npos,
              !unset)
        << Output();
  }
}

TEST_F(DesktopProgramTest, SigtermDuringARunQuitsCleanlyWithThePreferencesSaved) {
  fs::path data = work / "data";
  Start({"--headless", "--data-dir", data.string()},
        {{"QUIMBEL_ASSETS_DIR", std::string(QUIMBEL_TEST_FIXTURES) + "/render/assets"}});
  // Still running after a while: it runs until told to stop.
  EXPECT_EQ(Wait(std::chrono::milliseconds(1500)), std::nullopt) << Output();
  ASSERT_GT(pid, 0);
  ::kill(pid, SIGTERM);
  EXPECT_EQ(Wait(std::chrono::seconds(30)), 0) << Output();
  EXPECT_NE(Output().find("SIGTERM received: quitting"), std::string::npos) << Output();
  std::ifstream prefs(data / "prefs.json");
  ASSERT_TRUE(prefs.good()) << Output();
  std::string text{std::istreambuf_iterator<char>(prefs), {}};
  EXPECT_NE(text.find("MUSIC"), std::string::npos) << text;
}

TEST_F(DesktopProgramTest, AProgramThatCannotRunSaysWhyInOneLineAndExitsNonZero) {
  fs::create_directories(work / "no-scene");
  std::ofstream(work / "a-file") << "not a folder";
  struct Case {
    const char* name;
    std::string assets;  // QUIMBEL_ASSETS_DIR; empty: the real assets
    std::string dataDir;
    const char* cause;
  };
  const std::string real = QUIMBEL_SOURCE_DIR "/assets";
  const Case cases[] = {
      {"no assets", (work / "missing").string(), (work / "data").string(), "no assets at"},
      {"no main scene", (work / "no-scene").string(), (work / "data").string(), "the main scene"},
      {"data folder is a file", real, (work / "a-file").string(), "is not a folder"},
      {"data folder under a file", real, (work / "a-file" / "data").string(), "cannot be created"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start({"--headless", "--frames", "3", "--data-dir", c.dataDir}, {{"QUIMBEL_ASSETS_DIR", c.assets}});
    auto code = Wait(std::chrono::seconds(30));
    ASSERT_TRUE(code.has_value()) << Output();
    EXPECT_NE(*code, 0);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << Output();
    EXPECT_NE(lines[0].find("cannot start"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.cause), std::string::npos) << lines[0];
  }
}

TEST_F(DesktopProgramTest, MalformedOptionsAreNamedPlainly) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--seconds", "abc"}, "--seconds: 'abc' is not a number"},
      {{"--seconds", "1e400"}, "--seconds: '1e400' is not a number"},
      {{"--seconds", "2s"}, "--seconds: '2s' is not a number"},
      {{"--seconds", "-1"}, "--seconds: '-1' is negative"},
      {{"--frames", "2.5"}, "--frames: '2.5' is not a whole number"},
      {{"--frames", "-3"}, "--frames: '-3' is negative"},
      {{"--screenshot", (work / "absent" / "shot.png").string()},
       "--screenshot: the folder '" + (work / "absent").string() + "' does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> args = {"--headless", "--data-dir", (work / "data").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Start(args);
    auto code = Wait(std::chrono::seconds(30));
    ASSERT_TRUE(code.has_value()) << Output();
    EXPECT_NE(*code, 0);
    EXPECT_NE(Output().find(c.message), std::string::npos) << Output();
    EXPECT_LT(Output().size(), 200u) << Output();  // no 309-digit bound
    EXPECT_FALSE(fs::exists(work / "data")) << "the run started";
  }
}

TEST_F(DesktopProgramTest, WithoutADisplayTheProgramSaysItRunsHeadless) {
  // Ten game minutes: in real time the run would not end within the wait.
  Start({"--seconds", "600", "--data-dir", (work / "data").string()});
  EXPECT_EQ(Wait(std::chrono::seconds(120)), 0) << Output();
  EXPECT_NE(Output().find("No display found: running headless"), std::string::npos) << Output();
}

TEST_F(DesktopProgramTest, ACopyOutsideTheBuildAndAnInstalledCopyFindTheAssets) {
  const std::string source = fs::weakly_canonical(QUIMBEL_SOURCE_DIR "/assets").string();
  // A copy of the program in a folder with no assets near it: the configured source tree.
  fs::create_directories(work / "elsewhere" / "bin");
  fs::copy_file(program, work / "elsewhere" / "bin" / "quimbel");
  program = work / "elsewhere" / "bin" / "quimbel";
  Start({"--headless", "--frames", "3", "--data-dir", (work / "data").string()}, {{"QUIMBEL_ASSETS_DIR", ""}});
  EXPECT_EQ(Wait(std::chrono::seconds(60)), 0) << Output();
  EXPECT_NE(Output().find("Assets from '" + source + "'"), std::string::npos) << Output();

  // cmake --install: the program and its assets, found beside the installed program.
  const char* build = std::getenv("QUIMBEL_BUILD_DIR");
  ASSERT_NE(build, nullptr);
  const fs::path prefix = work / "prefix";
  const std::string install = "cmake --install '" + std::string(build) + "' --prefix '" + prefix.string() + "' >'" +
                              (work / "install.txt").string() + "' 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0);
  ASSERT_TRUE(fs::exists(prefix / "share" / "quimbel" / "assets" / "Scenes" / "Main.json"));
  program = prefix / "bin" / "quimbel";
  ASSERT_TRUE(fs::exists(program));
  Start({"--headless", "--frames", "3", "--data-dir", (work / "data").string()}, {{"QUIMBEL_ASSETS_DIR", ""}});
  EXPECT_EQ(Wait(std::chrono::seconds(60)), 0) << Output();
  EXPECT_NE(Output().find("Assets from '" + (prefix / "share" / "quimbel" / "assets").string() + "'"),
            std::string::npos)
      << Output();
}

// A second copy on a data folder in use says so and exits non-zero; the first runs on.
TEST_F(DesktopProgramTest, ADataFolderInUseIsRefusedWithOneLine) {
  fs::path data = work / "data";
  engine::DataFolderLock first(data);
  ASSERT_TRUE(first.held()) << first.error();
  Start({"--headless", "--frames", "5", "--data-dir", data.string()});
  EXPECT_EQ(Wait(std::chrono::seconds(60)), 1) << Output();
  EXPECT_NE(
      Output().find("quimbel: the data folder '" + data.string() + "' is in use by another running copy of the game\n"),
      std::string::npos)
      << Output();
  EXPECT_FALSE(fs::exists(data / "user-data.json"));  // nothing of the game ran
}

// A saved profile that exists but cannot be read stops the program, naming it, and stays as it
// is; the same folder runs again once it can be read.
TEST_F(DesktopProgramTest, AnUnreadableSaveStopsTheProgramAndIsKept) {
  fs::path data = work / "data";
  fs::create_directories(data / "user-data.json");  // read fails: "Is a directory"
  Start({"--headless", "--frames", "120", "--data-dir", data.string()});
  EXPECT_EQ(Wait(std::chrono::seconds(60)), 1) << Output();
  EXPECT_NE(
      Output().find("quimbel: cannot read the saved file '" + (data / "user-data.json").string() + "': Is a directory"),
      std::string::npos)
      << Output();
  EXPECT_TRUE(fs::is_directory(data / "user-data.json"));
  fs::remove(data / "user-data.json");
  Start({"--headless", "--frames", "5", "--data-dir", data.string()});
  EXPECT_EQ(Wait(std::chrono::seconds(60)), 0) << Output();
  EXPECT_TRUE(fs::exists(data / "user-data.json")) << Output();
}

}  // namespace
