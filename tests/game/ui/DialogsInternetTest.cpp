// The internet requirement against a loopback probe server, and the world-time parser.
#include <gtest/gtest.h>

#include <chrono>

#include "DialogsFixture.h"
#include "engine/device/Settings.h"
#include "engine/io/Preferences.h"
#include "engine/net/Reachability.h"
#include "engine/testing/ProbeServer.h"
#include "game/ui/AskPopup.h"
#include "game/ui/RequireInternetPanel.h"
#include "game/ui/ServerTime.h"

namespace {

using engine::testing::ProbeServer;

// These tests run RequireInternetPanel against a local ProbeServer whose status and delay they set
// and whose request count they read. The fixture points the configured check address at that
// server before a panel is loaded. A typical test turns the switch on, loads the panel, steps
// frames until the first pass has answered, then changes the server, the switch or the focus and
// watches m_IsShowing and heads. The requirement switch, the settings and the reachability
// override are static, so their order relative to loading the panel matters. The world-time parser
// is tested at the end without the fixture.
class InternetTest : public dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::Settings::Patch({{"network", {{"internetCheckUrl", server.url()}}}});
  }
  // The override is static and would outlive the fixture; the last row of the probe table leaves
  // it at NotReachable.
  void TearDown() override { engine::Reachability::Set(std::nullopt); }

  RequireInternetPanel* Panel() {
    panel = LoadDialog<RequireInternetPanel>("RequireInternetPanel");
    return panel;
  }
  // The switch on, the probe failing, the dialog shown by the first pass.
  void BlockedByTheFirstPass() {
    RequireInternetPanel::SetREQUIRE_INTERNET(true);
    // Switch and status are set before the frame that starts the loop, so the first pass already
    // sees both.
    server.status = 500;
    Panel();
    harness.Frame();
    ASSERT_TRUE(FramesUntil([&] { return panel->m_IsShowing; }, 2));
  }
  // Both parts are needed: the flag drops first, while the popup object stays active until its
  // exit has played.
  bool Blocking() const { return panel->m_IsShowing && panel->m_Popup->gameObject().activeSelf(); }

  ProbeServer server;
  RequireInternetPanel* panel = nullptr;
};

TEST_F(InternetTest, SwitchStoresPresenceAndOnlyTrueSaves) {
  RequireInternetPanel::SetREQUIRE_INTERNET(true);
  EXPECT_TRUE(RequireInternetPanel::REQUIRE_INTERNET());
  EXPECT_EQ(engine::Preferences::GetInt("REQUIRE_INTERNET"), 1);
  harness.Restart();
  EXPECT_TRUE(RequireInternetPanel::REQUIRE_INTERNET());  // saved at once
  RequireInternetPanel::SetREQUIRE_INTERNET(false);
  // Off is the absence of the key, not a stored 0.
  EXPECT_FALSE(engine::Preferences::HasKey("REQUIRE_INTERNET"));
}

TEST_F(InternetTest, SwitchOffNeverProbesWhateverTheNetwork) {
  server.status = 500;
  Panel();
  // With passes 10 s apart, 25 s would cover the first and two more, and the 500 would make any
  // probe block.
  harness.Seconds(25);
  EXPECT_EQ(server.heads, 0);
  EXPECT_FALSE(panel->m_IsShowing);
}

// Probe outcome → whether the dialog blocks after the first pass.
struct ProbeCase {
  const char* name;
  int status;
  bool offline;
  bool blocks;
  // Requests expected by the end of the first pass; 0 when the device reports no network, as the
  // panel then blocks without asking the server.
  int heads;
};

TEST_F(InternetTest, FirstPassBlocksExactlyWhenTheProbeFails) {
  // The offline row keeps status 204, so its block can come from the reachability override alone.
  const ProbeCase cases[] = {
      {"no content", 204, false, false, 1},  {"ok", 200, false, false, 1},
      {"redirect", 302, false, false, 1},    {"not found", 404, false, true, 1},
      {"server error", 503, false, true, 1}, {"no network at all", 204, true, true, 0},
  };
  RequireInternetPanel::SetREQUIRE_INTERNET(true);
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.name);
    server.status = c.status;
    server.heads = 0;
    engine::Reachability::Set(c.offline ? std::optional(engine::NetworkReachability::NotReachable) : std::nullopt);
    // The previous row's panel must go at once, or its loop would add requests to this row's
    // count.
    if (panel) engine::DestroyImmediate(&panel->gameObject());
    Panel();
    harness.Frame();  // Start: the loop begins at the end of this frame
    // m_IsShowing is false from the start, so for the passing rows the request count is what shows
    // that the pass took place.
    ASSERT_TRUE(FramesUntil([&] { return panel->m_IsShowing == c.blocks && server.heads == c.heads; }, 2));
    // A further second, well inside the 10 s gap, would reveal a late dialog or a repeated
    // request.
    harness.Seconds(1);
    EXPECT_EQ(Blocking(), c.blocks);
    EXPECT_EQ(server.heads, c.heads);
  }
}

TEST_F(InternetTest, LoopProbesEveryTenSecondsAndHidesOnceTheProbeSucceeds) {
  BlockedByTheFirstPass();
  EXPECT_EQ(server.heads, 1);
  server.status = 204;
  harness.Seconds(9);
  EXPECT_EQ(server.heads, 1);  // waiting 10 s between passes
  // 9 s have passed, so this window of 2 s spans the second pass at about 10 s.
  ASSERT_TRUE(FramesUntil([&] { return !panel->m_IsShowing; }, 2));
  EXPECT_EQ(server.heads, 2);
  harness.Seconds(1);
  EXPECT_FALSE(panel->m_Popup->gameObject().activeSelf());
}

TEST_F(InternetTest, SwitchTurnedOffWhileBlockingReleasesAtTheNextPassWithoutProbing) {
  BlockedByTheFirstPass();
  // The loop reads the switch when a pass begins, so the dialog stays up at 8 s and goes at about
  // 10 s.
  RequireInternetPanel::SetREQUIRE_INTERNET(false);
  harness.Seconds(8);
  EXPECT_TRUE(Blocking());  // until the next pass
  ASSERT_TRUE(FramesUntil([&] { return !panel->m_IsShowing; }, 3));
  EXPECT_EQ(server.heads, 1);
  harness.Seconds(1);
  EXPECT_FALSE(panel->m_Popup->gameObject().activeSelf());
}

TEST_F(InternetTest, ShownDialogIsNotShownTwiceAndCannotBeClosedByTheUser) {
  BlockedByTheFirstPass();
  // The status is still 500, so the second request marks a second failing pass.
  ASSERT_TRUE(FramesUntil([&] { return server.heads == 2; }, 12));
  harness.Seconds(1);
  EXPECT_EQ(Popup::ActivePopups().size(), 1u);  // a second failing pass shows nothing more
  EXPECT_EQ(panel->m_Popup->_hideBtn.Get(), nullptr);
  EXPECT_EQ(panel->m_Popup->_overlayBtn.Get(), nullptr);
  ui.Click(panel->m_Popup->gameObject().FindChild("Overlay"));
  harness.Seconds(1);
  EXPECT_TRUE(Blocking());
}

TEST_F(InternetTest, TheBlockStaysInFrontOfADialogOpenedAfterIt) {
  BlockedByTheFirstPass();
  harness.Seconds(1);
  auto* later = LoadDialog<AskPopup>("AskPopup");  // below the block in the hierarchy
  later->ShowPopup(nullptr);
  harness.Seconds(1);
  engine::GameObject* connect = panel->m_Popup->gameObject().FindChild("Popup")->FindChild("ConnectBtn");
  ASSERT_NE(connect, nullptr);
  EXPECT_TRUE(engine::testing::UiDriver::IsHitAt(*connect, engine::testing::UiDriver::ScreenCenterOf(*connect)));
  EXPECT_FALSE(
      engine::testing::UiDriver::IsHitAt(later->gameObject(), engine::testing::UiDriver::ScreenCenterOf(*connect)));
}

TEST_F(InternetTest, FocusRegainedOrConnectTappedWithTheDialogShownProbesAtOnce) {
  for (bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "connect button" : "focus");
    RequireInternetPanel::SetREQUIRE_INTERNET(true);
    server.status = 500;
    // Both rounds share one server, so the count starts again for the second.
    server.heads = 0;
    if (panel) engine::DestroyImmediate(&panel->gameObject());
    Panel();
    harness.Frame();
    ASSERT_TRUE(FramesUntil([&] { return panel->m_IsShowing; }, 2));
    harness.Seconds(1);
    server.status = 204;
    if (byButton) {
      EXPECT_TRUE(ui.Click("Canvas/RequireInternetPanel(Clone)/InternetPopup/Popup/ConnectBtn"));
    } else {
      harness.runtime().SetFocus(false);
      harness.Frame();
      EXPECT_EQ(server.heads, 1);  // losing focus does nothing
      harness.runtime().SetFocus(true);
    }
    ASSERT_TRUE(FramesUntil([&] { return !panel->m_IsShowing; }, 2));  // long before the next pass
    // One request from the first pass and one from the focus or the tap.
    EXPECT_EQ(server.heads, 2);
  }
}

TEST_F(InternetTest, ProbeSlowerThanThreeSecondsCountsAsUnreachable) {
  RequireInternetPanel::SetREQUIRE_INTERNET(true);
  // The delay exceeds the 3 s limit, so a probe that waited for the reply would take at least 4.5
  // s.
  server.delayMs = 4500;
  Panel();
  // The server's delay is real time, so the wait is measured on the wall clock and not in harness
  // seconds.
  auto begin = std::chrono::steady_clock::now();
  bool reached = true;
  bool done = false;
  // The lambda captures nothing: a coroutine keeps its parameters but not the captures of a
  // temporary lambda, which dies at the end of this statement. The two references stay valid
  // because the test waits for done.
  [](RequireInternetPanel* p, bool& out, bool& finished) -> engine::Task<> {
    out = co_await p->CheckInternet(2001);  // 3 s: taken up to the next whole second
    finished = true;
  }(panel, reached, done);
  ASSERT_TRUE(FramesUntil([&] { return done; }, 600));
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  EXPECT_FALSE(reached);
  // Over 2.5 s rules out a limit cut down to 2 s; under 4.4 s shows that the probe gave up before
  // the reply.
  EXPECT_GT(took, 2.5);
  EXPECT_LT(took, 4.4);
}

// The offset is taken off the local time: 03:04:05+07:00 becomes 20:04:05 on the day before, and
// 23:30-01:00 becomes 00:30 on the next day, here in the next month.
TEST(ServerTimeTest, ParsesTheDatetimeMemberToUtc) {
  struct Case {
    const char* json;
    const char* utc;  // empty: nothing
  } cases[] = {
      {R"({"abbreviation":"+07","datetime":"2024-01-02T03:04:05+07:00","day_of_week":2})", "2024-01-01T20:04:05"},
      {R"({"datetime":"2024-06-30T23:30:00-01:00","x":1})", "2024-07-01T00:30:00"},
      {R"({"utc_offset":"+00:00"})", ""},
      {R"({"datetime":"2024-01-02T03:04:05+07:00"})", ""},  // the last member: no closing quote-comma
      {R"({"datetime":"yesterday","x":1})", ""},
      {R"({"datetime": "2024-01-02T03:04:05Z","x":1})", ""},  // the marker has no space
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto t = ServerTime::ParseTimeFromJson(c.json);
    if (*c.utc == 0) {
      EXPECT_FALSE(t.has_value());
    } else {
      ASSERT_TRUE(t.has_value());
      EXPECT_EQ(t->ToString("yyyy-MM-ddTHH:mm:ss"), c.utc);
      // The format above prints no zone, so the kind is checked separately.
      EXPECT_EQ(t->Kind(), engine::DateTimeKind::Utc);
    }
  }
}

}  // namespace
