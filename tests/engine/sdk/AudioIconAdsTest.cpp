// Audio icon-ad stand-in: initialization outcomes, placements shown at a rectangle or an anchor,
// playback held by the pause state, close events for completion and removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/AdViewPresenter.h"
#include "engine/sdk/AudioIconAds.h"
#include "engine/sdk/CallLog.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

using namespace engine::sdk;
using engine::testing::Harness;

// Any reason other than Completed is written as removed.
const char* CloseName(IconCloseReason r) {
  return r == IconCloseReason::Completed ? "close:completed" : "close:removed";
}

TEST(AudioIconAds, InitializationFinishesOrFails) {
  struct Case {
    std::string key;
    bool scriptedFail;
    std::string outcome;
  };
  const Case cases[] = {{"app-key", false, "finished"}, {"app-key", true, "failed"}, {"", false, "failed"}};
  // Each case gets its own Harness, because entry 0 of the call log below must be the Initialize
  // of this pass. The handlers hold references to the trace of the same pass.
  for (const Case& c : cases) {
    Harness h;
    AudioIconAds& sdk = AudioIconAds::Instance();
    sdk.script.initFails = c.scriptedFail;
    std::vector<std::string> trace;
    sdk.onInitializationFinished.Add([&] { trace.push_back("finished"); });
    sdk.onInitializationFailed.Add([&](std::string) { trace.push_back("failed"); });
    sdk.Initialize(c.key);
    // The result of Initialize is posted, so even with a good key no placement can be made until a
    // frame has run.
    EXPECT_EQ(sdk.CreateIconPlacement("icon"), nullptr);  // not before initialization
    h.Frame();
    EXPECT_EQ(trace, std::vector<std::string>{c.outcome});
    EXPECT_EQ(sdk.CreateIconPlacement("icon") != nullptr, c.outcome == "finished");
    // The log tells only whether a key was given, never the key itself, and the call is recorded
    // even when initialization fails.
    EXPECT_EQ(CallLog::Of("audioIconAds")[0].args.dump(),
              c.key.empty() ? R"({"hasAppKey":false})" : R"({"hasAppKey":true})");
  }
}

struct IconTest : ::testing::Test {
  // The order matters: the frame after Initialize delivers its posted result, and before that
  // CreateIconPlacement returns null and the subscription to onClose would have no object.
  IconTest() {
    engine::Screen::SetResolution(1080, 1920);
    engine::Screen::SetDpi(100.0f);
    sdk.Initialize("app-key");
    h.Frame();
    icon = sdk.CreateIconPlacement("icon");
    icon->onClose.Add([this](IconCloseReason r) { trace.push_back(CloseName(r)); });
  }
  // Refers to the presenter's live map, so a later call sees what is on screen by then. The cast
  // throws std::bad_cast if the current presenter is not the headless one.
  const std::map<uint64_t, AdViewPresentation>& Visible() {
    return dynamic_cast<HeadlessAdViewPresenter&>(AdViewPresenter::Current()).Visible();
  }
  Harness h;
  AudioIconAds& sdk = AudioIconAds::Instance();
  IconAdPlacement* icon = nullptr;
  std::vector<std::string> trace;
};

TEST_F(IconTest, AnIconAtAnAnchorPlaysToTheEndUnlessPaused) {
  sdk.script.playSeconds = 2.0f;
  auto* go = engine::GameObject::Create("Anchor");
  auto* anchor = go->AddComponent<IconAnchor>();
  // The offsets count in icon sizes from the top right corner. With a size of 100, -1 moves 100
  // pixels left and -2 moves 200 down, from (980, 1820) to (880, 1620).
  anchor->Set(IconPosition::TopRight, -1, -2, 100);
  icon->LinkToAnchor(*anchor);
  icon->Show();
  EXPECT_TRUE(icon->IsPlaying());
  ASSERT_EQ(Visible().size(), 1u);
  EXPECT_EQ(Visible().begin()->second.screenRect, (engine::Rect{980 - 100, 1820 - 200, 100, 100}));
  h.Seconds(1.0f);
  sdk.SetPause(true);
  h.Seconds(5.0f);
  EXPECT_TRUE(icon->IsPlaying());  // paused: the audio waits
  sdk.SetPause(false);
  // One second was played before the pause and the five paused seconds do not count, so this makes
  // 1.9 of the 2 seconds.
  h.Seconds(0.9f);
  EXPECT_TRUE(icon->IsPlaying());
  // Stops at the very frame that ends playback, so the posted close event is still waiting when
  // the trace is checked. The limit of 12 keeps an icon that never ends from looping forever.
  for (int frame = 0; frame < 12 && icon->IsPlaying(); ++frame) h.Frame();
  EXPECT_FALSE(icon->IsPlaying());
  EXPECT_TRUE(Visible().empty());
  EXPECT_TRUE(trace.empty());  // the close event is posted
  h.Frame();
  EXPECT_EQ(trace, std::vector<std::string>{"close:completed"});
}

TEST_F(IconTest, RemovalUnavailableAdsAndTheRecording) {
  // Show takes one entry, while IsAdAvailable only looks at the next: asking first does not use up
  // the false that the first Show meets.
  sdk.script.available = {false, true};
  auto* canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  auto* box = engine::GameObject::Create<engine::RectTransform>("Box", canvasObject)->transform().AsRectTransform();
  box->SetSizeDelta({300, 200});
  box->SetAnchoredPosition({100, -50});  // centre at (640, 910)
  icon->LinkToRect(*box, canvas, IconSizing::Flexible);
  EXPECT_FALSE(icon->IsAdAvailable());
  icon->Show();  // none available
  EXPECT_FALSE(icon->IsPlaying());
  EXPECT_TRUE(icon->IsAdAvailable());
  icon->Show();
  EXPECT_FALSE(icon->IsAdAvailable());  // playing
  // Flexible sizing gives a square with the shorter side of the 300 by 200 box, on the same
  // centre: 640 - 100 = 540 and 910 - 100 = 810.
  EXPECT_EQ(Visible().begin()->second.screenRect, (engine::Rect{540, 810, 200, 200}));
  h.Frame();
  icon->Remove();
  icon->Remove();  // not playing any more: no second close
  h.Frames(2);
  EXPECT_EQ(trace, std::vector<std::string>{"close:removed"});
  // Calls are logged whether or not they had an effect, so the Show without an ad and the second
  // Remove are both listed.
  EXPECT_EQ(CallLog::Names("audioIconAds"),
            (std::vector<std::string>{"Initialize", "CreateIconPlacement", "LinkToRect", "ShowIcon", "ShowIcon",
                                      "RemoveIcon", "RemoveIcon"}));
  EXPECT_EQ(CallLog::Of("audioIconAds")[2].args.dump(),
            R"({"placementId":"icon","rect":[540.0,810.0,200.0,200.0],"flexible":true})");
}

}  // namespace
