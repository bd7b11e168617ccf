// The internet requirement served by the remote configuration, on the real scene: with the
// probe unanswered the blocking dialog covers home and takes its taps; once the probe answers,
// the next check releases the game.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "GameRun.h"
#include "engine/device/Settings.h"
#include "engine/net/Reachability.h"
#include "engine/testing/ProbeServer.h"
#include "game/core/RemoteValue.h"
#include "game/ui/Popup.h"
#include "game/ui/RequireInternetPanel.h"

namespace {

using engine::testing::ProbeServer;

class InternetRequired : public e2e::GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    engine::Reachability::Set(engine::NetworkReachability::Reachable);  // a network is up
    int port = 0;
    {
      ProbeServer reserved;  // a free port, closed again: the probe's connections are refused
      port = reserved.port();
    }
    ASSERT_GT(port, 0);
    probePort = port;
    std::ofstream(harness.dataDir() / "remote-config.json") << R"({"REQUIRE_INTERNET": true})";
  }
  void TearDown() override { engine::Reachability::Set(std::nullopt); }

  void Start() {
    engine::Settings::Patch({{"network", {{"internetCheckUrl", ProbeServer::UrlFor(probePort)}}}});
    StartGame();
  }
  static RequireInternetPanel* Panel() { return engine::FindObjectOfType<RequireInternetPanel>(true); }
  static bool Blocking() {
    RequireInternetPanel* p = Panel();
    return p->m_IsShowing && p->m_Popup->gameObject().activeInHierarchy();
  }

  static constexpr const char* kStart = "Canvas/HomePanel/Modes/StartBtn";
  int probePort = 0;
};

TEST_F(InternetRequired, UnansweredProbeBlocksHomeUntilACheckSucceeds) {
  Start();
  ASSERT_TRUE(FramesUntil([] { return RemoteValue::IsFetchValue(); }, 1.0f));
  EXPECT_TRUE(RequireInternetPanel::REQUIRE_INTERNET());
  // The first pass ran before the fetch; the next one, 10 s later, finds no answer.
  ASSERT_TRUE(FramesUntil([] { return Blocking(); }, 11.0f));
  harness.Seconds(1.0f);  // the dialog's intro
  EXPECT_TRUE(HomeShown());
  EXPECT_FALSE(ui.Click(kStart)) << "the dialog covers the start button";
  harness.Seconds(1.5f);
  EXPECT_FALSE(Ui()->PreCooking()->gameObject().activeSelf());
  EXPECT_TRUE(Blocking());

  auto probe = std::make_unique<ProbeServer>(probePort);
  ASSERT_TRUE(probe->listening());
  ASSERT_TRUE(FramesUntil([] { return !Blocking(); }, 10.5f));
  EXPECT_EQ(probe->heads, 1);
  harness.Seconds(1.0f);  // the outro
  EXPECT_FALSE(Panel()->m_Popup->gameObject().activeInHierarchy());
  EXPECT_TRUE(Popup::ActivePopups().empty());
  EXPECT_TRUE(ui.Click(kStart));
  harness.Seconds(1.5f);
  EXPECT_TRUE(Ui()->PreCooking()->gameObject().activeSelf());
}

TEST_F(InternetRequired, ALaterStartBlocksAtOnceByTheStoredSwitchAndReleasesWhenTheSwitchIsServedOff) {
  Start();
  ASSERT_TRUE(FramesUntil([] { return RemoteValue::IsFetchValue(); }, 1.0f));
  std::filesystem::remove(harness.dataDir() / "remote-config.json");  // the shipped values: not required
  harness.Restart();
  Start();
  ASSERT_TRUE(FramesUntil([] { return Blocking(); }, 1.0f)) << "the first check, before this start's fetch";
  ASSERT_TRUE(FramesUntil([] { return RemoteValue::IsFetchValue(); }, 1.0f));
  EXPECT_FALSE(RequireInternetPanel::REQUIRE_INTERNET());
  // Still offline, but no longer required: the next pass lets the player in.
  ASSERT_TRUE(FramesUntil([] { return !Blocking(); }, 10.5f));
  harness.Seconds(1.0f);
  EXPECT_TRUE(ui.Click(kStart));
}

}  // namespace
