// ScrollRect: dragging content, inertia, springing back, clamping and the normalised position.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::ScrollRect;
using engine::Vector2;

// A 400 x 400 view centred on the screen over a 1200-tall content anchored to its top:
// the content scrolls from y = 0 (top shown) to y = 800 (bottom shown).
class ScrollRectTest : public uitest::UiTest {
 protected:
  // The base SetUp has to come first, because canvasObject is null until it has run. Content has a
  // width delta of 0 between anchors at both sides, so it is as wide as the view, while its height
  // is a fixed 1200.
  void SetUp() override {
    UiTest::SetUp();
    auto* view = uitest::AddImage(canvasObject, "Scroll", {400, 400});
    scroll = view->gameObject().AddComponent<ScrollRect>();
    content = uitest::AddRect(&view->gameObject(), "Content", {0, 1200});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    harness.Frame();
  }
  // Anchors and pivot are both on the top edge, so this is how far the content's top lies above
  // the view's top. The far end is 1200 - 400 = 800.
  float y() const { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAndReleasingKeepsADecayingVelocity) {
  ui.Press({540, 800});
  // The press at 800 does not move anything yet. The drag starts at the first step, 860, so the
  // content has moved by 1100 - 860 = 240 and not by 300.
  for (float py : {860.0f, 920.0f, 980.0f, 1040.0f, 1100.0f}) ui.MoveTo({540, py});
  EXPECT_FLOAT_EQ(y(), 240.0f) << "follows the pointer from where the drag began (the first step)";
  ui.Release({540, 1100});
  EXPECT_GT(scroll->velocity().y, 1000.0f);
  float lastVelocity = scroll->velocity().y;
  float lastY = y();
  for (int i = 0; i < 10; ++i) {
    harness.Frame();
    EXPECT_GT(y(), lastY) << "keeps gliding";
    EXPECT_LT(scroll->velocity().y, lastVelocity) << "ever slower";
    lastY = y();
    lastVelocity = scroll->velocity().y;
  }
  harness.Seconds(3);
  // Exactly zero, not just small: the glide has to come to a real stop.
  EXPECT_EQ(scroll->velocity().y, 0.0f);
  EXPECT_GE(y(), 0.0f);
  EXPECT_LE(y(), 800.0f + 0.5f);
}

TEST_F(ScrollRectTest, InertiaKeepsTheDecelerationRatePerSecond) {
  content->SetAnchoredPosition({0, 400});
  scroll->SetVelocity({0, 1000});
  harness.Frame(0.1f);
  // A frame of dt seconds multiplies the velocity by the rate to the power dt, so the decay does
  // not depend on the frame rate: 0.135 ^ 0.1 is about 0.8185, giving 818.5. The position then
  // moves by the already reduced velocity, to about 481.9. Starting at 400, mid-range, keeps the
  // springing at the ends out of the result.
  const float v = 1000.0f * std::pow(0.135f, 0.1f);
  EXPECT_NEAR(scroll->velocity().y, v, 1e-2f);
  EXPECT_NEAR(y(), 400.0f + v * 0.1f, 1e-3f);
  scroll->SetInertia(false);
  harness.Frame(0.1f);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ContentPulledPastItsEndSpringsBackOrStopsWhenClamped) {
  ui.Press({540, 1000});
  ui.MoveTo({540, 980});  // the drag begins here
  ui.MoveTo({540, 680});  // pull the top edge down by 300
  // The pointer moved 300 down from where the drag began. Elastic content follows only part of
  // that, so y lies strictly between -300 and 0.
  EXPECT_LT(y(), 0.0f);
  EXPECT_GT(y(), -300.0f) << "elastic content lags behind the pointer past its end";
  ui.Release({540, 700});
  harness.Seconds(1);
  EXPECT_NEAR(y(), 0.0f, 0.5f);
  EXPECT_EQ(scroll->velocity().y, 0.0f);

  // The content is back at its top and at rest, so the same gesture can be repeated with only the
  // movement type changed.
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  ui.Press({540, 1000});
  ui.MoveTo({540, 980});
  ui.MoveTo({540, 680});
  EXPECT_NEAR(y(), 0.0f, 1e-3f) << "clamped content stops at its end while dragged";
  ui.Release({540, 680});
}

TEST_F(ScrollRectTest, NormalisedPositionRunsFromBottomToTop) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  std::vector<Vector2> reported;
  scroll->onValueChanged.Add([&](Vector2 v) { reported.push_back(v); });
  // The normalised value is 1 - y / 800: 0.25 puts the content at 600, and y = 800 reads as 0.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(y(), 600.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  harness.Frame();
  // One change gives exactly one report by the end of the next frame.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FLOAT_EQ(reported[0].y, 0.25f);
  content->SetAnchoredPosition({0, 800});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, AButtonInTheContentClicksOnATapButNotWhenDragged) {
  content->gameObject().AddComponent<engine::Image>();
  auto* item = uitest::AddImage(&content->gameObject(), "Item", {300, 100}, {0, -100});
  // The content's top edge is the view's, at 960 + 200 = 1160, so the item's centre lies at 1160 -
  // 100 = 1060, where the tap lands.
  item->rectTransform()->SetAnchorMin({0.5f, 1});
  item->rectTransform()->SetAnchorMax({0.5f, 1});  // centred 100 below the top: at y = 1060
  auto* button = item->gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  ui.Tap({540, 1060});
  EXPECT_EQ(clicks, 1);
  ui.Drag({540, 1060}, {540, 1000}, 3);  // drags the content down past its top
  EXPECT_EQ(clicks, 1);
  // Shows that the drag reached the ScrollRect although it began on the button. Either sign of
  // movement will do, since the content may already be springing back.
  EXPECT_TRUE(scroll->velocity().y != 0.0f || y() != 0.0f);
}

}  // namespace
