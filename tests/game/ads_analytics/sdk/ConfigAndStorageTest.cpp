// The A/B answer stored and applied, version comparison, the update prompt's link, the address
// policy, the store's file format and compute rules, and the device-id chain.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "SdkTestSupport.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "engine/io/Files.h"
#include "engine/io/SaveGuard.h"
#include "game/ads_analytics/sdk/AnalyticConfig.h"
#include "game/ads_analytics/sdk/CorePopupForceUpdate.h"
#include "game/ads_analytics/sdk/HttpRequest.h"
#include "game/ads_analytics/sdk/ZConfigRepo.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"
#include "game/ads_analytics/sdk/ZPlayerInfoRepo.h"
#include "game/ads_analytics/sdk/ZelmarConfig.h"
#include "game/ads_analytics/sdk/ZelmarMain.h"
#include "game/ads_analytics/sdk/ZelmarPopupForceUpdate.h"
#include "tests/support/Unreadable.h"

namespace sdktest {
namespace {

// The field list names "shape" but the configs hold no value for it, which tests how a field
// without a value is reported. The configs also carry two settings that are not test fields: a
// logging switch and a minimum app version.
constexpr const char* kAnswer = R"({"runningAbTesting":"home_test","abTestingFields":["color","speed","shape"],
  "campaignMeta":{"spring":true},
  "configs":{"color":"red","speed":2,"zCoreAnalyticShouldNotSendLogToServer":true,
             "z_core_popupUpdate_minVersion_android":"1.0.5"}})";

class ConfigTest : public SdkFixture {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();  // the prompt is built from its template
    // The answer is set before the base SetUp so that the very first configuration request already
    // receives it.
    receiver_.SetConfigAnswer(kAnswer);
    SdkFixture::SetUp();
  }
};

// Two runs share one store. The first receives a good answer and the second an unreadable one, so
// whatever the second run reports about the test must have come from the stored copy.
TEST_F(ConfigTest, AnswerIsStoredAppliedAndEchoedInTheNextRequest) {
  ASSERT_TRUE(StepUntil([] { return ZelmarMain::InitComplete(); }));
  EXPECT_EQ(ZelmarConfig::UpdateFromNet(), ExecState::Succeed);
  // Fields appear as name:value joined by underscores, in the order of the field list and not of
  // the configs. A field without a value keeps its place with nothing after the colon.
  EXPECT_EQ(ZelmarConfig::AbTestingString(), "color:red_speed:2_shape:");
  // The switch is waited for instead of checked at once, since a finished update does not yet mean
  // that the settings object has been filled.
  EXPECT_TRUE(StepUntil([] { return AnalyticConfigs::Instance().zCoreAnalyticShouldNotSendLogToServer; }));
  auto log = Zelmar::ZelmarAnalytics::ZPropertyLog("a", "b", 0, 0).ToJson();
  EXPECT_EQ(log["abTestingValue$"], "color:red_speed:2_shape:");
  EXPECT_EQ(log["abTestingVariable$"], "home_test");

  auto stored = nlohmann::ordered_json::parse(*ZDataPool::Instance().GetText(ZConfigRepo::Key));
  EXPECT_EQ(stored["configs"]["color"], "red");
  // The stored text holds the field list under two names with equal content, and both are part of
  // the format.
  EXPECT_EQ(stored["AbTestingField"], stored["abTestingFields"]);

  // The prompt: minimum 1.0.5 above the app's 1.0.4 asks for the update button only, in the
  // system language's texts; the tapped button opens the app's store page and the prompt stays.
  auto* prompt = engine::GameObject::Find("ZelmarPopupForceUpdate(Clone)");
  ASSERT_NE(prompt, nullptr);
  auto* popup = prompt->GetComponent<ZelmarPopupForceUpdate>();
  EXPECT_TRUE(popup->groupOk.Get()->activeSelf());
  EXPECT_FALSE(popup->groupOkCancel.Get()->activeSelf());
  EXPECT_EQ(popup->textTitle->text().rfind("A new version is available.", 0), 0u) << popup->textTitle->text();
  EXPECT_EQ(popup->textUpdate1->text(), "Update");
  engine::testing::UiDriver ui;
  // The click goes to the parent of the label, because the button is the object around the text.
  ASSERT_TRUE(ui.Click(&popup->textUpdate1->gameObject().transform().parent()->gameObject()));
  ASSERT_FALSE(engine::UrlOpener::Opened().empty());
  EXPECT_EQ(engine::UrlOpener::Opened().back(), "market://details?id=com.Quimbel.Test");
  EXPECT_TRUE(prompt->activeInHierarchy());

  // The receiver changes its answer before the restart, so the new run cannot pick up the good one
  // first.
  receiver_.SetConfigAnswer("not json");
  Restart();
  // The failed update is awaited first, then the end of the start: an unreadable answer must not
  // hold the start up.
  ASSERT_TRUE(StepUntil([] { return ZelmarConfig::UpdateFromNet() == ExecState::Failed; }));
  ASSERT_TRUE(StepUntil([] { return ZelmarMain::InitComplete(); }));
  EXPECT_EQ(ZConfigRepo::RunningAbTesting(), "home_test");  // the earlier answer stays in use
  // The receiver holds the requests of both runs. The last one belongs to the second run, so it
  // was built from the stored answer.
  auto request = nlohmann::ordered_json::parse(
      receiver_.ReceivedOn("/kapigateway/abtestingservice/sdk-request/get-config").back().body);
  std::vector<std::string> keys;
  for (auto& [k, v] : request.items()) keys.push_back(k);
  // The keys are collected from an ordered parse, so this compares their order in the request body
  // as well as their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"runningAbTesting", "packageName", "abTestingConfigs", "campaignMeta",
                                            "properties"}));
  EXPECT_EQ(request["runningAbTesting"], "home_test");
  // The same field without a value that gives an empty text in the A/B string is sent as null
  // here, so the key is still present in the request.
  EXPECT_TRUE(request["abTestingConfigs"]["shape"].is_null());
  EXPECT_EQ(request["campaignMeta"]["spring"], true);
  EXPECT_EQ(request["properties"]["advertisingId"], "ad-id-5678");
  EXPECT_EQ(request["properties"]["deviceId"], "android-1234");
}

// A target version above the app's asks with both buttons; Vietnamese texts; cancel closes it.
class TargetVersionTest : public SdkFixture {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    facts_.language = "Vietnamese";
    // Only a target version is configured, with no minimum. The app's 1.0.4 is below 1.1 because
    // the second part, 0, is less than 1, so the update is offered but not required.
    receiver_.SetConfigAnswer(R"({"configs":{"z_core_popupUpdate_targetVersion_android":"1.1"}})");
    SdkFixture::SetUp();
  }
};

TEST_F(TargetVersionTest, ThePromptOffersUpdateAndCancelInTheSystemLanguage) {
  ASSERT_TRUE(StepUntil([] { return ZelmarMain::InitComplete(); }));
  // The prompt is waited for separately, as the end of the start does not guarantee that it has
  // been created.
  ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("ZelmarPopupForceUpdate(Clone)") != nullptr; }));
  auto* popup = engine::GameObject::Find("ZelmarPopupForceUpdate(Clone)")->GetComponent<ZelmarPopupForceUpdate>();
  EXPECT_TRUE(popup->groupOkCancel.Get()->activeSelf());
  EXPECT_FALSE(popup->groupOk.Get()->activeSelf());
  EXPECT_EQ(popup->textUpdate->text(), "Cập nhật");
  EXPECT_EQ(popup->textCancel->text(), "Để sau");
  engine::testing::UiDriver ui;
  ASSERT_TRUE(ui.Click(&popup->textCancel->gameObject().transform().parent()->gameObject()));
  // Cancel hides the prompt without destroying it, which is why the pointer can still be used
  // here.
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(engine::UrlOpener::Opened().empty());
}

// A failed configuration request counts as an answer for the start: it completes, the switches
// stay off and the A/B text is empty because nothing was stored earlier.
TEST_F(SdkFixture, OfflineFirstRunStillCompletesTheStartWithDefaults) {
  // The receiver stops before the test steps any frame, so the request made during the start finds
  // nobody listening.
  receiver_.Stop();
  ASSERT_TRUE(StepUntil([] { return ZelmarMain::InitComplete(); }));
  EXPECT_EQ(ZelmarConfig::UpdateFromNet(), ExecState::Failed);
  EXPECT_FALSE(AnalyticConfigs::Instance().zCoreAnalyticShouldNotSendLogToServer);
  EXPECT_FALSE(AnalyticConfigs::Instance().zCoreAnalyticActionLogEnable);
  EXPECT_EQ(ZelmarConfig::AbTestingString(), "");
}

// The A/B service accepts the request and never answers.
class SilentConfigHostTest : public SdkFixture {
 protected:
  // The base installation runs first and the addresses are replaced afterwards; in the other order
  // the base could put its own back. Logs still go to the ordinary receiver, and only the
  // configuration request goes to the silent host.
  void Install() override {
    SdkFixture::Install();
    ZSdkSettings::Set({receiver_.url(), silent_.url()});
  }
  SilentHost silent_;
};

TEST_F(SilentConfigHostTest, FramesKeepTheirPaceAndLogsAreBuiltWhileTheRequestWaits) {
  // The third start step schedules the request; wait until the host holds it.
  ASSERT_TRUE(StepUntil([&] { return silent_.Accepted() > 0; }));
  using Clock = std::chrono::steady_clock;
  Clock::duration slowest{};
  // Each round times a frame, the building of a log and a read of the A/B text together, so a wait
  // on the network in any of the three would show in the slowest time.
  for (int i = 0; i < 60; ++i) {
    auto begin = Clock::now();
    h().Frame();
    Zelmar::ZelmarAnalytics::ZResourceLog(Zelmar::ZelmarAnalytics::FlowType::Source, "coin", "coin", "frame", i, 0)
        .Send();  // reads AbTestingString
    EXPECT_EQ(ZelmarConfig::AbTestingString(), "");
    slowest = std::max(slowest, Clock::now() - begin);
  }
  // This confirms that the request was pending through all the timed frames. Had it ended early,
  // the timings would say nothing.
  EXPECT_EQ(ZelmarConfig::UpdateFromNet(), ExecState::Processing);  // still waiting on the host
  // The start does wait for the outcome of the request, but across frames and without blocking
  // them.
  EXPECT_FALSE(ZelmarMain::InitComplete());
  // The limit is generous so that a slow machine passes, yet a frame that sat waiting for the
  // silent host would exceed it.
  EXPECT_LT(slowest, std::chrono::milliseconds(500));
  // Closing the host ends the waiting request as a failure, and that is enough to let the start
  // finish.
  silent_.Close();
  ASSERT_TRUE(StepUntil([] { return ZelmarMain::InitComplete(); }));
  EXPECT_EQ(ZelmarConfig::UpdateFromNet(), ExecState::Failed);
}

TEST(CompareVersionTest, ComparesNumericPartsUpToTheShorterList) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  // Parts are compared as numbers: 1.10 is above 1.9 because 10 is more than 9, though as text it
  // would sort lower. A part that is not a number ranks below 0, so 1.a is below 1.0. Parts
  // without a partner are ignored: 1.2 and 1.2.5 count as equal, so an extra part alone does not
  // make a version newer.
  for (Case c : {Case{"2.0", "1.9.9", 1},
                 {"1.10", "1.9", 1},
                 {"1.a", "1.0", -1},
                 {"1.2", "1.2.5", 0},
                 {"1.0.4", "1.0.5", -1},
                 {"1.0.5", "1.0.4", 1},
                 {"", "1.0.4", -1},
                 {"3", "3", 0}})
    EXPECT_EQ(CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(UpdatePromptLinkTest, OnlyStoreOrHttpsLinksAreOpened) {
  struct Case {
    const char* configured;
    const char* opened;
  };
  // A configured link is used unchanged if it is accepted. Anything else, including an empty text,
  // is replaced by the store page built from the package name, so the button has a link to open in
  // every case here.
  for (Case c : {Case{"market://details?id=x", "market://details?id=x"},
                 {"https://store.example/app", "https://store.example/app"},
                 {"", "market://details?id=com.app"},
                 {"javascript:alert(1)", "market://details?id=com.app"},
                 {"http://store.example/app", "market://details?id=com.app"},
                 {"file:///etc/passwd", "market://details?id=com.app"}})
    EXPECT_EQ(ZelmarPopupForceUpdate::StoreLink(c.configured, "com.app"), c.opened) << c.configured;
}

TEST(UrlPolicyTest, HttpsEverywhereAndPlainHttpOnlyOnLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The loopback exception compares the whole host, so a name that merely begins with 127 is
  // refused. It applies to plain http only, as the ftp address shows, and https still needs a host
  // after the scheme.
  for (Case c : {Case{"https://logs.example.com/event-log-v2", true},
                 {"http://127.0.0.1:8787/x", true},
                 {"http://localhost/x", true},
                 {"http://[::1]:80/x", true},
                 {"http://logs.example.com/x", false},
                 {"http://127.evil.com/x", false},
                 {"ftp://127.0.0.1/x", false},
                 {"https://", false}})
    EXPECT_EQ(IsAllowedUrl(c.url), c.allowed) << c.url;
}

TEST(SdkHttpRequestTest, ARefusedAddressIsWarnedOncePerHost) {
  engine::testing::Harness h;
  // The first two addresses differ in path but share a host, so three refused requests give two
  // warnings.
  for (const char* url : {"http://logs.example.org/event-log-v2", "http://logs.example.org/batch/event-log-v2",
                          "ftp://files.example.org/x"}) {
    HttpRequest request;
    request.URL = url;
    request.Invoke();
    // A refusal does not throw out of Invoke. The caller has to look at the missing result and the
    // stored exception.
    EXPECT_FALSE(request.Result.has_value());
    EXPECT_NE(request.Exception(), nullptr);
  }
  auto warnings = h.log().Texts(engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("'logs.example.org'"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("https only"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("'files.example.org'"), std::string::npos) << warnings[1];
}

// There is no SdkFixture here, so its facts_ are not in play and the values must come from the
// engine itself.
TEST(SdkDeviceFactsTest, TheHostFactsAreTheOnesTheGameUses) {
  engine::testing::Harness h;
  ZFile::OnStart();
  ZDeviceInfoRepo::Init();
  const engine::DeviceInfo& device = engine::Device::Info();
  EXPECT_EQ(ZDeviceInfoRepo::PackageName(), "com.quimbel.cooking");  // assets/Config/settings.json
  EXPECT_EQ(ZDeviceInfoRepo::GameName(), "quimbel");
  EXPECT_EQ(ZDeviceInfoRepo::AppVersion(), engine::Application::version());
  EXPECT_EQ(ZDeviceInfoRepo::Platform(), "android");
  EXPECT_EQ(ZDeviceInfoRepo::ScreenWidth(), device.screenWidth);
  EXPECT_EQ(ZDeviceInfoRepo::ScreenHeight(), device.screenHeight);
  EXPECT_EQ(ZDeviceInfoRepo::ScreenDpi(), device.dpi);
  EXPECT_EQ(ZDeviceInfoRepo::Language(), engine::Application::systemLanguage());
}

class StorageTest : public SdkFixture {};

TEST_F(StorageTest, ValuesAreJsonTextsAndComputeRulesHold) {
  auto& pool = ZDataPool::Instance();
  // Values are kept as JSON texts, so the number 12 is stored as the two characters 12, and a
  // string would carry its quotes.
  pool.Save("n", 12);
  EXPECT_EQ(pool.GetText("n"), "12");
  // This is valid JSON but not a number, so reading it as an int gives the caller's default.
  pool.SetText("bad", "\"abc\"");
  EXPECT_EQ(pool.GetOrDefault<int>("bad", 7), 7);
  EXPECT_EQ(pool.GetText("bad"), "\"abc\"");  // GetOrDefault never writes
  // Unlike GetOrDefault, this repairs the entry: the unreadable text is replaced by the given
  // value.
  EXPECT_EQ(pool.GetOrSet<int>("bad", 3), 3);
  EXPECT_EQ(pool.GetText("bad"), "3");
  // An empty result from the function means that there is nothing to keep, so no key is created.
  pool.Compute<std::optional<double>>("ltv", [](bool, std::optional<double>) { return std::optional<double>(); });
  EXPECT_FALSE(pool.HasKey("ltv"));
  pool.SetText("broken", "{");
  // The first part of the result tells whether the key was there at the start. It is true here
  // although the entry could not be parsed and has been removed.
  auto [existed, value] = pool.ComputeIfPresent<int>("broken", [](int v) { return v + 1; });
  EXPECT_TRUE(existed);
  EXPECT_FALSE(pool.HasKey("broken"));

  ZPlayerInfoRepo::SetMaxPassedLevel(5);
  // A lower level does not replace a higher one, so the stored maximum stays at 5.
  ZPlayerInfoRepo::SetMaxPassedLevel(3);
  EXPECT_EQ(ZPlayerInfoRepo::MaxPassedLevel(), 5);
  int session = ZPlayerInfoRepo::SessionId();
  EXPECT_EQ(session, 1);
  // Reading the session number again in the same run does not raise it. Only the new run below
  // moves it from 1 to 2.
  EXPECT_EQ(ZPlayerInfoRepo::SessionId(), 1);
  Restart();
  EXPECT_EQ(ZPlayerInfoRepo::SessionId(), 2);
  EXPECT_EQ(ZPlayerInfoRepo::MaxPassedLevel(), 5);

  // A corrupted file starts an empty store: the session count restarts.
  harness_->Restart();
  // The new run has no SDK folder until this call, so it must come before the file is written.
  // Install then loads the damaged text.
  ZFile::OnStart();
  ZFile("Sdk/Data").Save("not json");
  Install();
  EXPECT_EQ(ZPlayerInfoRepo::SessionId(), 1);
}

// Values that cannot be read or updated are logged, not dropped silently.
TEST_F(StorageTest, UnreadableValuesAreLogged) {
  auto& pool = ZDataPool::Instance();
  pool.SetText("Session_Count", "\"abc\"");
  EXPECT_EQ(pool.GetOrDefault<int>("Session_Count", 7), 7);
  EXPECT_TRUE(h().log().ContainsSubstring(engine::LogLevel::Warning, "A stored SDK value is unreadable: "));
  // The text is cut off after its opening brace, so the update cannot read an old value to work
  // from.
  pool.SetText("broken", "{");
  pool.ComputeIfPresent<int>("broken", [](int v) { return v + 1; });
  EXPECT_TRUE(h().log().ContainsSubstring(engine::LogLevel::Warning,
                                          "SDK value 'broken' could not be updated and is removed: "));
  pool.SetText("Analytic_SDK_Data_Self_Define_Properties", "[");
  // Unreadable properties count as an empty set, so a caller still gets something it can use.
  EXPECT_TRUE(ZPlayerInfoRepo::SelfDefine::Properties().empty());
  EXPECT_TRUE(h().log().ContainsSubstring(engine::LogLevel::Warning,
                                          "The stored self-defined properties are unreadable, none are used: "));
}

// Stored numbers beyond an int or 64-bit int saturate with a warning; none reaches an undefined
// conversion.
TEST_F(StorageTest, OutOfRangeNumbersSaturate) {
  auto& pool = ZDataPool::Instance();
  struct Case {
    const char* text;
    int asInt;
    int64_t asLong;
  };
  // Each text is read at both widths. 5000000000 is too large for an int but fits in 64 bits, so
  // only the int reading saturates. The largest unsigned 64-bit number fits neither type, and 12
  // passes through both unchanged.
  const Case cases[] = {{"1e30", INT_MAX, INT64_MAX},
                        {"-1e30", INT_MIN, INT64_MIN},
                        {"5000000000", INT_MAX, 5000000000LL},
                        {"18446744073709551615", INT_MAX, INT64_MAX},
                        {"12", 12, 12}};
  for (const auto& c : cases) {
    pool.SetText("n", c.text);
    // Saturation happens on reading and depends on the type asked for. The stored text stays
    // whole, which is why the wider read can still return the full number.
    EXPECT_EQ(pool.GetOrDefault<int>("n", 0), c.asInt) << c.text;
    EXPECT_EQ(pool.GetOrDefault<int64_t>("n", 0), c.asLong) << c.text;
  }
  EXPECT_TRUE(h().log().Contains(engine::LogLevel::Warning,
                                 "A stored SDK value is 5000000000, beyond the 32-bit limits: 2147483647 is used"));
}

// A damaged store is kept for inspection, with its unsent logs, and play starts on an empty one.
TEST_F(StorageTest, MalformedStoreIsMovedAsideWithAnErrorAndTheRunStartsEmpty) {
  ZPlayerInfoRepo::SessionId();
  const auto file = ZFile("Sdk/Data").Path();
  // Two kinds of damage are tried: a text that breaks off in the middle and so cannot be parsed,
  // and one that parses but is a list where a map is needed.
  for (const char* damaged : {R"({"Session_Count": "4", "Request_Queue": "[{\"data)", R"(["not", "a map"])"}) {
    SCOPED_TRACE(damaged);
    harness_->Restart();  // the stop saves the store; the damage comes after it
    ZFile::OnStart();
    ZFile("Sdk/Data").Save(damaged);
    h().log().Clear();
    Install();
    // The first damaged text still shows a count of 4, but nothing is recovered from it: the
    // session count begins again at 1.
    EXPECT_EQ(ZPlayerInfoRepo::SessionId(), 1);
    EXPECT_TRUE(h().log().ContainsSubstring(engine::LogLevel::Error, "moved aside to '" + file.string() + ".corrupt'"));
    auto corrupt = engine::Files::ReadAllText(file.string() + ".corrupt");
    // Both rounds use the same .corrupt name, so the second must find its own text there and not
    // the first round's.
    EXPECT_EQ(corrupt.text, damaged);
  }
}

// SDK files are written by the engine's atomic write: each write has its own temporary file (a
// stale one in the way is no obstacle) and a failed write is logged with its file.
TEST_F(StorageTest, FileWritesAreTheEnginesAtomicWrites) {
  const auto path = ZFile("Sdk/Data").Path();
  // A folder occupies the name that a fixed .tmp file would take, so a write relying on that name
  // would fail.
  std::filesystem::create_directories(path.string() + ".tmp");
  ZFile("Sdk/Data").Save("{}");
  EXPECT_EQ(ZFile("Sdk/Data").Load(), "{}");
  const auto blocked = ZFile("Sdk/Blocked").Path();
  // Here the folder stands at the target itself, so the file cannot be put in place. Save logs
  // this and does not throw.
  std::filesystem::create_directories(blocked);
  ZFile("Sdk/Blocked").Save("{}");
  EXPECT_TRUE(h().log().ContainsSubstring(engine::LogLevel::Error, "Could not write '" + blocked.string() + "'"));
}

TEST_F(StorageTest, FilesSavedBeforeTheStartGoToTheGameDataFolderNotTheWorkingDirectory) {
  harness_->Restart();  // a new run: the SDK has not started, its folder is not set
  ZFile("Sdk/Early").Save("{}");
  // Before the SDK's folder is set, the path falls back to the game's data folder, and a .txt
  // ending is added to the name.
  EXPECT_TRUE(std::filesystem::exists(harness_->dataDir() / "data" / "Sdk" / "Early.txt"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "data" / "Sdk" / "Early.txt"));
}

TEST_F(StorageTest, DeviceIdTakesTheFirstUsableCandidateAndKeepsIt) {
  auto throws = []() -> std::string { throw std::runtime_error("no platform"); };
  auto value = [](std::string v) { return [v] { return v; }; };
  // The last resort is a SHA-1 hash of a text made of device facts. It is the same on every run as
  // long as those facts are.
  const std::string hash = Sha1Hex("Model-XDesktopGPU-OneVulkan");
  struct Case {
    const char* name;
    std::function<std::string()> androidId, advertisingId;
    std::string expected;
  };
  // The platform id is tried first, then the advertising id, then the hash. "UnKnown" is refused
  // whatever its letter case, and "abc" is too short in either place. If the platform throws, the
  // chain goes straight to the hash, even though a usable advertising id is available.
  const std::vector<Case> cases = {
      {"platform id", value("android-1234"), value("ad-id"), "android-1234"},
      {"unknown platform id", value("UnKnown"), value("ad-id"), "ad-id"},
      {"short platform id", value("abc"), value("ad-id"), "ad-id"},
      {"no usable ids", value(""), value("abc"), hash},
      {"platform throws", throws, value("ad-id"), hash},
  };
  EXPECT_EQ(hash.size(), 40u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness_->Restart();
    ZFile::OnStart();
    // A stored id would win over all candidates, so it is deleted for each case. The deletion
    // follows the restart because stopping the earlier run saves its store again.
    ZFile("Sdk/Data").Delete();
    facts_.androidId = c.androidId;
    facts_.advertisingId = c.advertisingId;
    // Both candidates are set before this call, so the new installation chooses from them.
    Install();
    EXPECT_EQ(ZDeviceInfoRepo::DeviceId(), c.expected);
  }
  // Once stored, the id is reused whatever the platform says now.
  h().runtime().Pause();
  harness_->Restart();
  // This id is long enough to be chosen if the candidates were tried again, so getting the old
  // hash proves that the stored id was used.
  facts_.androidId = value("another-id");
  Install();
  EXPECT_EQ(ZDeviceInfoRepo::DeviceId(), hash);
}

// An unreadable store never blocks play and is never replaced: the SDK runs on an empty map,
// the error is logged and the file keeps what it holds.
TEST(SdkStoreUnreadable, RunsOnAnEmptyMapAndLeavesTheFile) {
  // The process number in the folder name keeps test runs going on at the same time apart.
  const auto dir = std::filesystem::temp_directory_path() / ("quimbel-sdk-store-" + std::to_string(::getpid()));
  const auto file = dir / "data" / "Sdk" / "Data.txt";
  std::filesystem::create_directories(file.parent_path());
  const std::string saved = R"({"Session_Count":"41","Request_Queue":"[]"})";
  { std::ofstream(file) << saved; }
  testsupport::MakeUnreadable(file);
  // The outcome comes back as one number with a bit for each failed check: 1 if the key was found,
  // 2 if the read error was not logged, 4 if saving was stopped. A result of 5 would mean the
  // first and the third.
  int failed = testsupport::RunUnprivileged([&] {
    // The folder is kept when the harness ends, because the file is examined after that.
    engine::testing::Harness h({.dataDir = dir, .keepDataDir = true});
    ZFile::OnStart();
    auto& pool = ZDataPool::Instance();
    int bad = pool.HasKey("Session_Count");
    bad |= !h.log().ContainsSubstring(engine::LogLevel::Error, "Could not read '" + file.string() + "'") << 1;
    bad |= engine::SaveGuard::Stopped().has_value() << 2;  // play goes on
    // A new value is set and a save is forced, which would overwrite an ordinary store. The file
    // must come through this unchanged.
    pool.Save("Session_Count", 1);
    pool.SaveData();
    return bad;
  });
  EXPECT_EQ(failed, 0);
  // Read permission is given back first, otherwise the comparison below could not open the file.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sdktest
