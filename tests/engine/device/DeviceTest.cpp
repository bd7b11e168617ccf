// Device facts, ids, digests, permission, URL opening and application facts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

#include "engine/device/AdvertisingId.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Guid.h"
#include "engine/device/NotificationPermission.h"
#include "engine/device/Settings.h"
#include "engine/device/Sha1.h"
#include "engine/device/UrlOpener.h"
#include "engine/io/Files.h"
#include "engine/testing/Harness.h"
#include "tests/support/Unreadable.h"

namespace {

using engine::testing::Harness;
using engine::testing::HarnessOptions;

// The id is asked for again after Restart, so it must survive the end of a run, and a second
// folder must get an id of its own.
TEST(DeviceId, StableAcrossRunsAndDifferentPerDataFolder) {
  Harness a;
  std::string first = engine::Device::UniqueId();
  // Nothing here creates this folder, so UniqueIdIn first gets a path that does not exist yet and
  // must still give the same id after the restart.
  std::filesystem::path other = a.dataDir() / "other-install";
  // regex_match has to cover the whole text, so a line end left on the id would fail here. The
  // third group starts with 4, the fourth with 8, 9, a or b.
  EXPECT_TRUE(
      std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  // The file ends with one line break that the returned id does not have, so reading it back has
  // to drop that break.
  EXPECT_EQ(engine::Files::ReadAllText(a.dataDir() / "device-id").text, first + "\n");
  a.Restart();
  EXPECT_EQ(engine::Device::UniqueId(), first);

  std::string second = engine::Device::UniqueIdIn(other);  // another data folder, another install
  EXPECT_NE(second, first);
  a.Restart();
  EXPECT_EQ(engine::Device::UniqueIdIn(other), second);
  // Asking for another folder's id must not displace the id of the run's own folder.
  EXPECT_EQ(engine::Device::UniqueId(), first);
}

// An id file that exists but cannot be read is never replaced: the run uses an id of its own.
TEST(DeviceId, AnUnreadableIdFileIsKept) {
  // The process id in the name keeps two test processes running at once out of each other's
  // folder.
  const auto dir = std::filesystem::temp_directory_path() / ("quimbel-device-id-" + std::to_string(::getpid()));
  const auto file = dir / "device-id";
  std::filesystem::create_directories(dir);
  // A well-formed id in the layout UniqueId itself writes, so a different id below can come only
  // from the failed read, not from bad content.
  const std::string saved = "0f8e7d6c-5b4a-4392-8170-6f5e4d3c2b1a\n";
  { std::ofstream(file) << saved; }
  // The stream above closes at the end of its block, so the content is written before the file is
  // made unreadable.
  testsupport::MakeUnreadable(file);
  // The lambda folds its checks into one number instead of using EXPECT: bit 0 for a malformed or
  // saved id, bit 1 for a missing log line, bit 2 for an id that changed. A result of 6 would mean
  // that the log line is missing and the id changed.
  int failed = testsupport::RunUnprivileged([&] {
    // The folder has to outlive this harness, because the file's content is compared after the
    // lambda has returned.
    Harness h({.dataDir = dir, .keepDataDir = true});
    std::string id = engine::Device::UniqueId();
    int bad = id.size() != 36 || id + "\n" == saved;
    // The negation binds before the shift, so a missing log line adds 2 and a present one adds 0.
    bad |= !h.log().ContainsSubstring(engine::LogLevel::Error, "Could not read '" + file.string() + "'") << 1;
    bad |= (engine::Device::UniqueId() != id) << 2;  // one id for the run
    return bad;
  });
  EXPECT_EQ(failed, 0);
  // Gives the owner read access back so that the content can be compared. The file stays
  // read-only, which does not stop remove_all: deleting needs write access to the folder, not to
  // the file.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
  std::filesystem::remove_all(dir);
}

TEST(DeviceId, ReadFromTheFolderWhenAnotherProcessMadeIt) {
  Harness h;
  // Written after the harness has started but before the first UniqueId call, so the id must be
  // looked up when it is asked for. The unnamed stream closes at the end of this statement, so the
  // text is on disk by then.
  std::ofstream(h.dataDir() / "device-id") << "0f8e7d6c-5b4a-4392-8170-6f5e4d3c2b1a\n";
  EXPECT_EQ(engine::Device::UniqueId(), "0f8e7d6c-5b4a-4392-8170-6f5e4d3c2b1a");
}

TEST(Guid, DistinctVersionFourTexts) {
  std::set<std::string> seen;
  // The set drops duplicates, so a repeated id shows up as a size below 200.
  for (int i = 0; i < 200; ++i) seen.insert(engine::Guid::NewText());
  EXPECT_EQ(seen.size(), 200u);
  for (const std::string& id : seen) {
    ASSERT_EQ(id.size(), 36u) << id;
    // Comparing the two conditions checks both directions: a dash at 8, 13, 18 and 23, and no dash
    // at another index.
    for (std::size_t i = 0; i < id.size(); ++i) EXPECT_EQ(id[i] == '-', i == 8 || i == 13 || i == 18 || i == 23) << id;
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos) << id;
    EXPECT_EQ(id[14], '4') << id;                                          // version 4
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;  // variant 10xx
  }
}

TEST(Sha1, KnownDigests) {
  struct Case {
    const char* in;
    const char* hex;
  };
  const Case cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::Sha1::Hex(c.in), c.hex) << c.in;
  // Lengths around the block and padding edges: the length fits in the last block or needs one more.
  const std::pair<std::size_t, const char*> runs[] = {
      {55, "c1c8bbdc22796e28c0e15163d20899b65621d65a"},  {56, "c2db330f6083854c99d4b5bfb6e8f29f201be699"},
      {63, "03f09f5b158a7a8cdad920bddc29b81c18a551f5"},  {64, "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
      {119, "ee971065aaa017e0632a8ca6c77bb3bf8b1dfc56"}, {1000000, "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
  };
  // SHA-1 adds one marker byte and an eight-byte length, then works in 64-byte blocks. So 55
  // letters fill one block exactly (55 + 1 + 8 = 64), 56 need a second one, and 119 fill two
  // (128).
  for (const auto& [count, hex] : runs) EXPECT_EQ(engine::Sha1::Hex(std::string(count, 'a')), hex) << count;
}

TEST(Device, MachineFactsAndOverrides) {
  Harness h;
  // A local value: the edits further down reach Device::Info only through SetInfo.
  engine::DeviceInfo info = engine::Device::ReadMachine();
  EXPECT_FALSE(info.model.empty());
  EXPECT_FALSE(info.graphicsDeviceName.empty());
  EXPECT_FALSE(info.operatingSystem.empty());
  // A backward search that starts at position 0 can match only there, so this asks whether the
  // text starts with "Linux".
  EXPECT_EQ(info.operatingSystem.rfind("Linux", 0), 0u);
  EXPECT_GE(info.processorCount, 1);
  EXPECT_EQ(info.screenWidth, 1080);  // from the shipped settings
  EXPECT_EQ(info.screenHeight, 1920);

  info.model = "Pixel Test";
  info.dpi = 320.0f;
  engine::Device::SetInfo(info);
  EXPECT_EQ(engine::Device::Info().model, "Pixel Test");
  EXPECT_FLOAT_EQ(engine::Device::Info().dpi, 320.0f);
}

TEST(AdvertisingId, UnavailableSetOrFailing) {
  // The id lives behind static calls and no harness is made here, so this check needs a process in
  // which no id has been set before.
  EXPECT_EQ(engine::AdvertisingId::Get(), std::nullopt);
  engine::AdvertisingId::Set("38400000-8cf0-11bd-b23e-10b96e40000d");
  EXPECT_EQ(engine::AdvertisingId::Get(), "38400000-8cf0-11bd-b23e-10b96e40000d");
  engine::AdvertisingId::SetFailure("service unavailable");
  EXPECT_THROW(engine::AdvertisingId::Get(), std::runtime_error);
  // Lifting the failure is enough to get an id again without another Set: the failure hides the
  // stored id and does not erase it.
  engine::AdvertisingId::SetFailure(std::nullopt);
  EXPECT_TRUE(engine::AdvertisingId::Get().has_value());
}

TEST(NotificationPermission, RequestIsRecordedAndAnsweredOnTheMainThread) {
  Harness h;
  EXPECT_FALSE(engine::NotificationPermission::IsGranted());
  engine::NotificationPermission::SetRequestAnswer(false);
  std::vector<bool> answers;
  // The callback keeps a reference to answers and runs in a later frame, so the vector has to live
  // until then.
  engine::NotificationPermission::Request([&](bool granted) { answers.push_back(granted); });
  EXPECT_TRUE(answers.empty());  // never inline
  // Delivers the first answer before the prepared one changes to true, so the first callback can
  // only get false.
  h.Frame();
  engine::NotificationPermission::SetRequestAnswer(true);
  engine::NotificationPermission::Request([&](bool granted) { answers.push_back(granted); });
  h.Frame();
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_TRUE(engine::NotificationPermission::IsGranted());
  // The refused request counts as well as the granted one.
  EXPECT_EQ(engine::NotificationPermission::RequestCount(), 2);
}

TEST(UrlOpener, RecordsAndForwardsToTheOpener) {
  Harness h;
  std::vector<std::string> forwarded;
  engine::UrlOpener::SetOpener([&](const std::string& url) { forwarded.push_back(url); });
  engine::UrlOpener::Open("https://example.org/rate");
  // Takes no address: it opens a market link with the game's identifier, and that link passes
  // through the same record and opener as Open.
  engine::UrlOpener::OpenStore();
  std::vector<std::string> expected{"https://example.org/rate", "market://details?id=com.quimbel.cooking"};
  EXPECT_EQ(engine::UrlOpener::Opened(), expected);
  EXPECT_EQ(forwarded, expected);
  // The opener refers to the local vector, so it is taken away before that vector ends.
  engine::UrlOpener::SetOpener({});
}

TEST(UrlOpener, BrowserOpensOnlyPlainHttpsLinks) {
  struct Case {
    const char* url;
    bool safe;
  };
  // Besides other schemes, the refused rows hold a link with no host, a space, a line break
  // followed by a flag, and the scheme in capitals, so the prefix is matched with its case.
  const Case cases[] = {
      {"https://example.org/a?b=c", true},
      {"http://example.org/", false},
      {"market://details?id=x", false},
      {"https://", false},
      {"https://a b", false},
      {"https://x\n--flag", false},
      {"javascript:alert(1)", false},
      {"HTTPS://example.org", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::UrlOpener::IsSafeHttpsLink(c.url), c.safe) << c.url;
}

TEST(UrlOpener, EveryBrowserStartedIsReaped) {
  Harness h;
  // A stand-in xdg-open first on PATH: it notes its process id and ends.
  const std::filesystem::path bin = h.dataDir() / "bin";
  std::filesystem::create_directories(bin);
  const std::filesystem::path pids = h.dataDir() / "pids.txt";
  // In the script $$ is the shell's own process id, and >> appends, so the five children add a
  // line each instead of overwriting one another. The stream closes at the end of the statement,
  // before anything runs the script.
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho $$ >> '" << pids.string() << "'\n";
  // Without the execute bit a PATH search would pass this file over and go on to a real xdg-open.
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  // Copied into a string before setenv, which may invalidate the pointer getenv returns. An unset
  // PATH becomes an empty text, since a string cannot be built from null.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  for (int i = 0; i < 5; ++i) engine::UrlOpener::HttpsBrowser("https://example.org/" + std::to_string(i));
  ::setenv("PATH", path.c_str(), 1);

  // Each child has written its id; a reaped child has no /proc entry (a zombie keeps one).
  std::vector<std::string> children;
  // One deadline serves both waits below, so the test spends about 20 seconds at the most on
  // waiting.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (children.size() < 5 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The file is read from its start in each round. Without the clear, ids already seen would be
    // added again and the count would reach five too early.
    children.clear();
    std::ifstream in(pids);
    for (std::string id; in >> id;) children.push_back(id);
  }
  // Stops the test here, because with fewer ids the loop below would pass without having looked at
  // all five children.
  ASSERT_EQ(children.size(), 5u);
  for (const std::string& id : children) {
    // Reaping may come a little after the child's end, so an entry that is still there is waited
    // for and counts as a failure only once the deadline has passed.
    while (std::filesystem::exists("/proc/" + id) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(std::filesystem::exists("/proc/" + id)) << "child " << id << " is left unreaped";
  }
}

TEST(Application, FactsFromTheSettingsAndTheRun) {
  Harness h;
  EXPECT_EQ(engine::Application::identifier(), "com.quimbel.cooking");
  EXPECT_EQ(engine::Application::productName(), "Quimbel");
  EXPECT_EQ(engine::Application::version(), "1.0.0");
  EXPECT_TRUE(engine::Application::isPlaying());
  EXPECT_FALSE(engine::Application::isMobilePlatform());
  // The mobile flag and the platform name are set by separate calls, so a test that plays a phone
  // sets both.
  engine::Application::SetMobilePlatform(true);
  engine::Application::SetPlatform("Android");
  EXPECT_TRUE(engine::Application::isMobilePlatform());
  EXPECT_EQ(engine::Application::platform(), "Android");
  // isPlaying turns false with the call itself; no frame is run in between.
  h.runtime().Quit();
  EXPECT_FALSE(engine::Application::isPlaying());
}

TEST(Settings, DataFolderOverridesMembersAndDebugIsOff) {
  Harness h;
  std::ofstream(h.dataDir() / "settings.json")
      << R"({"app": {"version": "2.5.0"}, "consent": {"defaultOutcome": "denyAds"}})";
  // The harness was up before settings.json was written, so the file is taken in only by this
  // reload.
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::Text("/app/version"), "2.5.0");
  EXPECT_EQ(engine::Settings::Text("/app/identifier"), "com.quimbel.cooking");  // untouched members stay
  EXPECT_EQ(engine::Settings::Text("/consent/defaultOutcome"), "denyAds");
  // Each member must equal false exactly, so a shipped debug member holding a number or a text
  // would fail here too, with its name in the message.
  for (const auto& [name, value] : engine::Settings::Value("/debug").items()) EXPECT_EQ(value, false) << name;
  EXPECT_EQ(engine::Settings::Text("/no/such", "fallback"), "fallback");
  EXPECT_EQ(engine::Settings::Number("/app/identifier", 7), 7);  // wrong type: the fallback
  // Changes one member while the run goes on. It comes after the loop above, which would fail on a
  // mediation flag that is true.
  engine::Settings::Patch({{"debug", {{"mediation", true}}}});
  EXPECT_TRUE(engine::Settings::Flag("/debug/mediation"));
}

TEST(Settings, ShippedDefaults) {
  // No settings.json is written into the data folder here, so the values below are the shipped
  // ones.
  Harness h;
  EXPECT_EQ(engine::Settings::Text("/consent/defaultOutcome"), "notRequired");
  EXPECT_EQ(engine::Settings::Text("/network/internetCheckUrl").rfind("https://", 0), 0u);
  EXPECT_EQ(engine::Settings::Text("/publisher/logHost").rfind("https://", 0), 0u);
  EXPECT_FALSE(engine::Settings::Text("/mediation/bannerUnit").empty());
}

}  // namespace
