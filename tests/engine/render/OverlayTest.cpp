// The overlay layer: test ads and the consent form drawn over the game, clicked through the
// window's input path ahead of the event system, invisible to scene queries; keyboard and wheel
// routing of the window events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/device/Settings.h"
#include "engine/render/AdBoxOverlay.h"
#include "engine/render/ConsentFormOverlay.h"
#include "engine/render/OverlayLayer.h"
#include "engine/render/TestAdOverlay.h"
#include "engine/render/TestAdPresenter.h"
#include "engine/render/WindowEvents.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Consent.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using rendertest::AddImage;
using rendertest::Near;

// Drives the overlays as a player would: SDL events built by the small helpers go into
// WindowEvents, which offers them to the overlay layer before the game, and results are read back
// from pixels, Input, callbacks and the layer itself. The fixture fills the canvas with a red
// image, so a red pixel means the game is visible there. Ads run on a short countdown patched into
// the settings, which lets tests step past it with harness time. Overlay changes happen inside the
// event call, but ad callbacks need a further frame to arrive.
constexpr float kCountdown = 2.0f;

// Takes a logical point with y up and flips it for the window: (540, 80) becomes row 1840.
// Fractions are cut off by the conversion to int.
SDL_Event Mouse(Uint32 type, Vector2 screen) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(screen.x);
  e.button.y = static_cast<int>(1920.0f - screen.y);  // window pixels equal logical ones, y down
  return e;
}
SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}
// SDL keeps the text in a fixed array inside the event, so the copy is bounded by its size and
// longer input would be shortened.
SDL_Event Typed(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
  return e;
}
SDL_Event Wheel(int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = dy;
  return e;
}
// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 gives 128. Channels must lie
// in 0 to 1, and the alpha of the input is replaced by 255.
Color32 To32(Color c) {
  auto ch = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), 255};
}
bool Bright(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

class OverlayTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The short countdown is in the settings before the presenters are installed and before an ad
    // is shown.
    Settings::Patch({{"testAds", {{"countdownSeconds", kCountdown}}}});
    InstallTestAdPresenters();
    // Covers the full logical size in a plain colour, so pixel checks can tell the game from an
    // overlay at any point.
    scene = AddImage(canvasObject, "Scene", {1080, 1920}, {540, 960}, Color::red());
  }

  // A press and release at a logical point, through the window events.
  void Click(Vector2 at) {
    // Press and release get a frame each, so the game can process them separately. A click
    // therefore also moves the countdown on by two frames.
    events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, at));
    harness.Frame();
    events.Handle(Mouse(SDL_MOUSEBUTTONUP, at));
    harness.Frame();
  }

  // Writes the callbacks of a full-screen format to the trace.
  void Trace(sdk::FullScreenAds& ads) {
    // Handlers add up, so call this once per format in a test; a second call would record each
    // callback twice.
    ads.events.onDisplayed.Add([this](std::string, sdk::AdInfo) { trace.push_back("displayed"); });
    ads.events.onRevenuePaid.Add([this](std::string, sdk::AdInfo) { trace.push_back("revenue"); });
    ads.events.onRewardReceived.Add([this](std::string, sdk::AdReward, sdk::AdInfo) { trace.push_back("reward"); });
    ads.events.onHidden.Add([this](std::string, sdk::AdInfo) { trace.push_back("hidden"); });
  }

  // Loads and shows a full-screen ad of the mediation.
  void ShowAd(sdk::FullScreenAds& ads) {
    // Initialize, Load and Show must come in this order, with frames between them for their
    // results to arrive. A failed ASSERT leaves this helper but not the calling test, which goes
    // on.
    sdk::AdMediation::Instance().Initialize();
    harness.Frame();
    ads.Load("unit-1");
    harness.Frames(2);
    ASSERT_TRUE(ads.IsReady("unit-1"));
    ads.Show("unit-1");
    harness.Frames(2);
    ASSERT_TRUE(OverlayLayer::Current().modalShown());
  }

  Vector2 CloseButton() const { return TestAdOverlay::CloseButtonRect().center(); }

  Image* scene = nullptr;
  // Window and logical size are the same, so event coordinates map one to one. The harness belongs
  // to the base class and exists before this member is built.
  WindowEvents events{harness.runtime(), {1080, 1920}, {1080, 1920}};
  std::vector<std::string> trace;
};

TEST_F(OverlayTest, InterstitialDrawsItsBackdropTextAndLaterTheCloseButtonOverTheGame) {
  sdk::FullScreenPresentation ad;
  ad.adUnitId = "local-interstitial-unit";
  // Goes straight to the presenter without the mediation, so no loading is needed, and the close
  // result is ignored.
  sdk::AdPresenter::Current().PresentFullScreen(ad, [](bool) {});
  Redraw();
  // The backdrop hides the game everywhere outside the texts.
  for (Vector2 p : {Vector2{20, 20}, Vector2{1060, 1900}, Vector2{540, 200}, CloseButton()})
    EXPECT_TRUE(Near(PixelAt(p), To32(TestAdOverlay::kBackdrop))) << p.x << "," << p.y;
  // "Test ad" is drawn in light glyphs inside its row, and nowhere just below it.
  const Rect title = TestAdOverlay::TitleRect();
  // Samples every second pixel, staying one unit inside the rectangle so that its edges do not
  // count.
  auto brightIn = [&](Rect r) {
    int n = 0;
    for (float y = r.y + 1; y < r.yMax() - 1; y += 2)
      for (float x = r.x + 1; x < r.xMax() - 1; x += 2) n += Bright(PixelAt({x, y}));
    return n;
  };
  EXPECT_GT(brightIn(title), 200);
  // The strip runs from 60 to 10 units below the title, which leaves a gap for glyph edges.
  EXPECT_EQ(brightIn({title.x, title.y - 60, title.width, 50}), 0);
  // The format's picture above the title: most of its middle is not the backdrop.
  const Rect picture = TestAdOverlay::PictureRect();
  // Trims 30 percent from each side, looking at the middle 40 percent in both directions. The
  // tolerance of 12 keeps near-backdrop shades from counting as picture.
  int drawn = 0, seen = 0;
  for (float y = picture.y + picture.height * 0.3f; y < picture.yMax() - picture.height * 0.3f; y += 4)
    for (float x = picture.x + picture.width * 0.3f; x < picture.xMax() - picture.width * 0.3f; x += 4, ++seen)
      drawn += !Near(PixelAt({x, y}), To32(TestAdOverlay::kBackdrop), 12);
  EXPECT_GT(drawn, seen / 2) << "the picture of '" << TestAdOverlay::FormatPicture(ad.format) << "'";

  // Until now the button's centre showed plain backdrop. The extra 0.1 steps clearly past the end
  // of the countdown.
  harness.Seconds(kCountdown + 0.1f);
  Redraw();
  const Rect button = TestAdOverlay::CloseButtonRect();
  // Sampled 6 units in from the corner, so that it hits the button's fill rather than what is
  // drawn in its middle.
  EXPECT_TRUE(Near(PixelAt({button.x + 6, button.y + 6}), To32(TestAdOverlay::kButton)));
}

TEST_F(OverlayTest, CloseButtonClickedThroughTheWindowClosesTheAdAndCallbacksFollowInOrder) {
  auto& ads = sdk::AdMediation::Instance().interstitial;
  Trace(ads);
  ShowAd(ads);
  Click(CloseButton());  // still counting down: no button yet
  EXPECT_TRUE(OverlayLayer::Current().modalShown());
  EXPECT_FALSE(Input::IsPressed(0)) << "the game never saw the press";

  harness.Seconds(kCountdown);
  // Sent without Click, because no frame may run between the events and the checks: the first
  // looks at Input while the button is still down, the later ones at the trace before the queue
  // delivers "hidden".
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, CloseButton()));
  EXPECT_FALSE(Input::IsPressed(0));
  events.Handle(Mouse(SDL_MOUSEBUTTONUP, CloseButton()));
  EXPECT_TRUE(OverlayLayer::Current().empty());
  EXPECT_EQ(trace, (std::vector<std::string>{"displayed", "revenue"})) << "hidden arrives on the main-thread queue";
  harness.Frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"displayed", "revenue", "hidden"}));
  Redraw();
  EXPECT_TRUE(Near(PixelAt({20, 20}), {255, 0, 0, 255})) << "the game shows again";
}

TEST_F(OverlayTest, RewardedAdClosedBeforeItsCountdownEndsIsAbandoned) {
  struct Case {
    float watchSeconds;
    std::vector<std::string> trace;
  };
  // Unlike the interstitial, a rewarded ad can be closed while it counts down. Leaving after 0.5
  // of 2 seconds skips the reward; after 2.1 seconds the reward arrives ahead of "hidden".
  const Case cases[] = {
      {0.5f, {"displayed", "revenue", "hidden"}},
      {kCountdown + 0.1f, {"displayed", "revenue", "reward", "hidden"}},
  };
  auto& ads = sdk::AdMediation::Instance().rewarded;
  // Registered once outside the loop, since both rounds use the same ads object; only the trace is
  // cleared between them.
  Trace(ads);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watchSeconds);
    trace.clear();
    ShowAd(ads);
    harness.Seconds(c.watchSeconds);
    Click(CloseButton());
    EXPECT_EQ(trace, c.trace);
    EXPECT_TRUE(OverlayLayer::Current().empty());
  }
}

TEST_F(OverlayTest, OverlaysAreOutsideTheSceneAndKeepTheGameFromPointerInputOnlyWhileShown) {
  int clicks = 0;
  scene->gameObject().AddComponent<Button>()->onClick.Add([&] { ++clicks; });
  // Counts taken before any overlay exists. Equal counts afterwards show that overlays add no
  // objects or raycast hits to the scene.
  const auto roots = harness.runtime().roots().size();
  const auto images = FindObjectsOfType<Image>(true).size();
  std::vector<RaycastResult> before;
  EventSystem::current().RaycastAll(CloseButton(), before);

  sdk::FullScreenPresentation ad;
  sdk::AdPresenter::Current().PresentFullScreen(ad, [](bool) {});
  // The banner covers y from 0 to 168 and stays up after the full-screen ad closes, which the
  // click at y = 80 relies on.
  sdk::AdViewPresenter::Current().Show(
      {sdk::AdViewPresenter::NextId(), sdk::AdViewKind::Banner, "b", {0, 0, 1080, 168}, false, nullptr});
  harness.Frame();
  EXPECT_EQ(harness.runtime().roots().size(), roots);
  EXPECT_EQ(FindObjectsOfType<Image>(true).size(), images);
  EXPECT_EQ(FindObjectsOfType<Text>(true).size(), 0u);
  EXPECT_EQ(GameObject::Find("Test ad"), nullptr);
  std::vector<RaycastResult> during;
  EventSystem::current().RaycastAll(CloseButton(), during);
  // The hit list is unchanged although the ad covers this point: overlays take pointer events
  // before the event system is asked, not by winning a raycast.
  EXPECT_EQ(during.size(), before.size());

  Click({540, 960});
  EXPECT_EQ(clicks, 0) << "the full-screen ad takes the click";
  harness.Seconds(kCountdown);
  Click(CloseButton());
  Click({540, 960});
  EXPECT_EQ(clicks, 1);
  Click({540, 80});
  EXPECT_EQ(clicks, 1) << "the banner takes presses inside it";

  // A press the game got before an ad appeared is released to the game.
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, {540, 960}));
  harness.Frame();
  sdk::AdPresenter::Current().PresentFullScreen(ad, [](bool) {});
  // The release has to pass the ad and reach the game, or the game would hold the button down for
  // as long as the ad is up.
  events.Handle(Mouse(SDL_MOUSEBUTTONUP, {540, 960}));
  harness.Frame();
  EXPECT_FALSE(Input::IsPressed(0));
}

TEST_F(OverlayTest, AdViewsAreLabelledBoxesAtTheirPositionsUntilHidden) {
  const Rect rect{100, 300, 600, 200};
  // The id is the handle for the later Hide call.
  const uint64_t id = sdk::AdViewPresenter::NextId();
  sdk::AdViewPresenter::Current().Show({id, sdk::AdViewKind::NativeOverlay, "native-unit", rect, false, nullptr});
  Redraw();
  EXPECT_TRUE(Near(PixelAt({rect.x + 1, rect.y + 1}), To32(AdBoxOverlay::kBorder)));
  EXPECT_TRUE(Near(PixelAt({rect.x + 20, rect.yMax() - 20}), To32(AdBoxOverlay::kFill)));
  // Two units outside the box the game is still red, so an ad view covers no more than its
  // rectangle.
  EXPECT_TRUE(Near(PixelAt({rect.x - 2, rect.y + 50}), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(PixelAt({rect.xMax() + 2, rect.y + 50}), {255, 0, 0, 255}));
  // The label darkens part of the box right of the icon, which is drawn on the left.
  const Rect icon = AdBoxOverlay::IconRect(rect);
  ASSERT_GT(icon.width, 0);
  // Scans one row at 70 percent of the box height, from right of the icon to short of the border,
  // counting dark label pixels.
  int dark = 0;
  for (float x = icon.xMax() + 10; x < rect.xMax() - 20; x += 1)
    dark += PixelAt({x, rect.y + rect.height * 0.7f}).r < 100;
  EXPECT_GT(dark, 10);
  int drawn = 0;
  for (float y = icon.y + icon.height * 0.3f; y < icon.yMax() - icon.height * 0.3f; y += 2)
    for (float x = icon.x + icon.width * 0.3f; x < icon.xMax() - icon.width * 0.3f; x += 2)
      drawn += !Near(PixelAt({x, y}), To32(AdBoxOverlay::kFill), 12);
  EXPECT_GT(drawn, 100) << "the icon's picture";

  sdk::AdViewPresenter::Current().Hide(id);
  Redraw();
  EXPECT_TRUE(Near(PixelAt({rect.x + 20, rect.yMax() - 20}), {255, 0, 0, 255}));
  EXPECT_TRUE(OverlayLayer::Current().empty());
}

// Uses no fixture, because every choice needs its own harness. The window is declared after the
// harness it refers to, so it is destroyed first.
TEST(ConsentForm, AnswersWithTheClickedChoiceThroughTheWindow) {
  for (std::size_t i = 0; i < 2; ++i) {
    engine::testing::Harness run;  // a fresh consent state per choice
    const auto choice = ConsentFormOverlay::Choices().at(i);
    SCOPED_TRACE(choice.label);
    WindowEvents window{run.runtime(), {1080, 1920}, {1080, 1920}};
    auto& consent = sdk::Consent::Instance();
    consent.script.outcome = sdk::ConsentOutcome::AllowAds;  // consent required
    InstallConsentForm();
    // The update needs its frame before the form is requested, and the form must be installed by
    // then.
    consent.Update({}, [](auto) {});
    run.Frame();
    // A counter rather than a flag, so that a callback delivered twice would fail as well.
    int done = 0;
    consent.LoadAndShowConsentFormIfRequired([&](std::optional<sdk::FormError> error) {
      EXPECT_FALSE(error.has_value());
      ++done;
    });
    run.Frames(2);
    ASSERT_TRUE(OverlayLayer::Current().modalShown());
    EXPECT_EQ(done, 0) << "the form waits for a click";
    window.Handle(Mouse(SDL_MOUSEBUTTONDOWN, choice.rect.center()));
    window.Handle(Mouse(SDL_MOUSEBUTTONUP, choice.rect.center()));
    run.Frame();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(consent.Status(), sdk::ConsentStatus::Obtained);
    // Both answers end as Obtained, so the status alone does not tell whether ads are allowed;
    // that depends on the choice clicked.
    EXPECT_EQ(consent.CanRequestAds(), choice.outcome == sdk::ConsentOutcome::AllowAds);
    EXPECT_TRUE(OverlayLayer::Current().empty());
  }
}

TEST_F(OverlayTest, TypingBackspaceAndReturnReachTheFocusedInputFieldAndTheWheelScrolls) {
  auto* field =
      rendertest::AddRect(canvasObject, "Name", {400, 100}, {540, 1500})->gameObject().AddComponent<InputField>();
  std::vector<std::string> submitted;
  field->onSubmit.Add([&](std::string text) { submitted.push_back(text); });
  events.Handle(Typed("x"));
  EXPECT_EQ(field->text(), "") << "not focused yet";

  field->ActivateInputField();
  // The two escaped bytes are one accented letter in UTF-8. Backspace removes the "!" and must
  // leave both bytes whole. A hex escape runs on over following hex digits, so a letter such as
  // "a" in place of "!" would change the byte.
  events.Handle(Typed("h\xC3\xA9!"));
  events.Handle(Key(SDLK_BACKSPACE));
  EXPECT_EQ(field->text(), "h\xC3\xA9");
  events.Handle(Wheel(3));
  harness.Frame();
  EXPECT_EQ(Input::mouseScrollDelta().y, 3.0f);

  sdk::AdPresenter::Current().PresentFullScreen({}, [](bool) {});
  events.Handle(Typed("z"));
  events.Handle(Wheel(2));
  harness.Frame();
  EXPECT_EQ(field->text(), "h\xC3\xA9") << "a full-screen ad has the keyboard";
  // Neither the 2 sent under the ad nor the 3 from the earlier frame remains.
  EXPECT_EQ(Input::mouseScrollDelta().y, 0.0f);
  harness.Seconds(kCountdown);
  Click(CloseButton());

  // The field kept its focus while the ad was up, so Return reaches it without another activation;
  // submitting then ends the focus.
  events.Handle(Key(SDLK_RETURN));
  EXPECT_EQ(submitted, (std::vector<std::string>{"h\xC3\xA9"}));
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
