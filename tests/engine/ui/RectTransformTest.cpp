// Rect transform geometry, canvas fitting to the screen, and screen <-> local conversions.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Checks rect transform arithmetic against numbers worked out by hand, mostly on the fixture's
// canvas, which fills a 1080 x 1920 screen with its centre at (540, 960). The tests build
// rectangles with uitest::AddRect, change anchors, pivot, size or parent, and read back sizes,
// corners and positions at once, with no frame in between, so a getter has to reflect the latest
// change. CanvasFitting makes its own harness and canvas for each resolution. The last two tests
// go the other way, from a screen point to a local point, first without a camera and then through
// an orthographic one.
class RectTransformTest : public uitest::UiTest {};

// The tolerance of a thousandth absorbs float rounding from chained transforms. The label tells
// the several checks of one test apart when one fails.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
  // Parent: 400 x 200 centred on the screen, so its lower-left corner is at (340, 860).
  auto* parent = uitest::AddRect(canvasObject, "Parent", {400, 200});
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Vector2 rectSize, worldMin;  // expected
  };
  // With equal anchors, the lower-left corner is the anchor point plus pos minus pivot times size.
  // "centred, moved" starts at (540, 960), adds (20, -10) and subtracts (50, 25), giving (510,
  // 925). With split anchors, size is added to the anchored span: "stretched with inset" is 400 -
  // 20 = 380 wide and 200 - 40 = 160 high, so its corner moves in by (10, 20) to (350, 880).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {490, 935}},
      {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, -10}, {100, 50}, {100, 50}, {510, 925}},
      {"bottom-left anchor and pivot", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {100, 50}, {100, 50}, {350, 865}},
      {"top-right anchor and pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {100, 50}, {640, 1010}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200}, {340, 860}},
      {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {350, 880}},
      {"stretched horizontally along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {400, 30}, {340, 1030}},
      {"pivot off the anchor point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {100, 50}, {540, 910}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // AddRect applies size and pos while the anchors and pivot still have their defaults. The
    // expected numbers hold only if the setters below leave the size delta and anchored position
    // as they are and move the rectangle instead.
    auto* rt = uitest::AddRect(&parent->gameObject(), c.name, c.size, c.pos);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    ExpectNear(rt->rect().size(), c.rectSize, "size");
    // Corner 0 is the lower-left and corner 2 the diagonally opposite one, so the two together fix
    // the whole axis-aligned rectangle.
    auto corners = rt->GetWorldCorners();
    ExpectNear(corners[0].xy(), c.worldMin, "lower-left corner");
    ExpectNear(corners[2].xy(), c.worldMin + c.rectSize, "upper-right corner");
  }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAndPosition) {
  auto* parent = uitest::AddRect(canvasObject, "Parent", {400, 200});
  auto* child = uitest::AddRect(&parent->gameObject(), "Child", {0, 0});
  // Both anchors on the parent's top-right corner tie the child to that point: x = 540 + 400 / 2 =
  // 740. After the parent widens to 600 it is 540 + 300 = 840.
  child->SetAnchorMin({1, 1});
  child->SetAnchorMax({1, 1});
  EXPECT_FLOAT_EQ(child->position().x, 740.0f);
  parent->SetSizeDelta({600, 200});  // the top-right corner moves out by 100
  EXPECT_FLOAT_EQ(child->position().x, 840.0f);
  // Moving the parent up by 100 puts its top edge at 960 + 100 + 100 = 1160, and the child goes
  // with it.
  parent->SetAnchoredPosition({0, 100});
  EXPECT_FLOAT_EQ(child->position().y, 1160.0f);
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsAgree) {
  auto* rt = uitest::AddRect(canvasObject, "Bar", {0, 0});
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 0});
  rt->SetPivot({0, 0});
  // offsetMin runs from the lower-left anchor to the lower-left corner, offsetMax from the
  // upper-right anchor to the upper-right corner. The anchors span the canvas width but have no
  // height, so the width is 1080 - 10 - 30 = 1040 and the height is 120 - 20 = 100 from the
  // offsets alone.
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, 120});
  EXPECT_FLOAT_EQ(rt->rect().width, 1080.0f - 40.0f);
  EXPECT_FLOAT_EQ(rt->rect().height, 100.0f);
  ExpectNear(rt->GetWorldCorners()[0].xy(), {10, 20}, "corner");
  // The requested size is the final width, not a delta. The anchors already span 1080, so the
  // stored size delta becomes 500 - 1080 = -580. Pivot x is 0, so the left edge stays at 10 and
  // the right edge takes the whole change.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
  EXPECT_FLOAT_EQ(rt->rect().width, 500.0f);
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, 500.0f - 1080.0f);
  ExpectNear(rt->offsetMin(), {10, 20}, "offsetMin keeps the pivot side");
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPosition) {
  auto* a = uitest::AddRect(canvasObject, "A", {400, 400}, {-200, 0});
  auto* b = uitest::AddRect(canvasObject, "B", {200, 200}, {300, 300});
  auto* item = uitest::AddRect(&a->gameObject(), "Item", {50, 50}, {10, 20});
  Vector3 before = item->position();
  // True keeps the world position and recomputes the anchored one. Item sits at (540 - 200 + 10,
  // 960 + 20) = (350, 980) and B's centre is at (840, 1260), which leaves (-490, -280).
  item->SetParent(b, true);
  ExpectNear(item->position().xy(), before.xy(), "world position");
  ExpectNear(item->anchoredPosition(), {-490, -280}, "anchored position in the new parent");
}

TEST_F(RectTransformTest, StretchedRectsFollowAnAncestorMovedToAnotherParent) {
  auto* narrow = uitest::AddRect(canvasObject, "Narrow", {400, 100});
  auto* wide = uitest::AddRect(canvasObject, "Wide", {800, 100});
  auto stretch = [](RectTransform* rt) {
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    return rt;
  };
  // Middle takes its whole size from its parent and Leaf from Middle, less 20 in width. A change
  // two levels up therefore has to reach Leaf: 400 - 20 = 380 at first.
  auto* middle = stretch(uitest::AddRect(&narrow->gameObject(), "Middle", {0, 0}));
  auto* leaf = stretch(uitest::AddRect(&middle->gameObject(), "Leaf", {-20, 0}));
  EXPECT_FLOAT_EQ(leaf->rect().width, 380.0f);
  middle->gameObject().SetActive(false);  // inactive objects follow too
  // With false the size delta of zero is kept, so Middle stretches to its new parent: 800 wide,
  // which makes Leaf 780. Resizing Wide to 600 then gives 580, which shows that the link to the
  // new ancestor is live.
  middle->SetParent(wide, false);
  EXPECT_FLOAT_EQ(leaf->rect().width, 780.0f);
  wide->SetSizeDelta({600, 100});
  EXPECT_FLOAT_EQ(leaf->rect().width, 580.0f);
}

TEST(CanvasFitting, TheCanvasCoversTheScreenAtTheScalersFactor) {
  struct Case {
    const char* name;
    int width, height;
    float match;
    float scale;
  };
  // The reference is 1080 x 1920. Match 0 takes the width ratio and 1 the height ratio; values
  // between blend the logarithms of the two. For 1080 x 2340 the ratios are 1 and 1.21875, and
  // halfway gives their geometric mean, about 1.104, rather than the arithmetic 1.109.
  const Case cases[] = {
      {"reference screen", 1080, 1920, 0.0f, 1.0f},
      {"half-size phone", 540, 960, 0.5f, 0.5f},
      {"tablet matching width", 1536, 2048, 0.0f, 1536.0f / 1080.0f},
      {"tablet matching height", 1536, 2048, 1.0f, 2048.0f / 1920.0f},
      {"tall phone, halfway (log average)", 1080, 2340, 0.5f, std::sqrt(2340.0f / 1920.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A plain TEST has no fixture, so each case makes its own harness, which goes away at the end
    // of the round.
    engine::testing::Harness h;
    engine::Screen::SetResolution(c.width, c.height);
    auto* go = engine::GameObject::Create<RectTransform>("Canvas");
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    auto* rt = go->transform().AsRectTransform();
    EXPECT_NEAR(go->GetComponent<engine::Canvas>()->scaleFactor(), c.scale, 1e-4f);
    // The rect is measured in canvas units, the screen size divided by the scale. The tablet
    // matching width has 1536 / 1.4222 = 1080 units across and 2048 / 1.4222 = 1440 up.
    EXPECT_NEAR(rt->rect().width * c.scale, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(rt->rect().height * c.scale, static_cast<float>(c.height), 1e-2f);
    auto corners = rt->GetWorldCorners();  // world space is screen pixels
    ExpectNear(corners[0].xy(), {0, 0}, "lower-left");
    ExpectNear(corners[2].xy(), {static_cast<float>(c.width), static_cast<float>(c.height)}, "upper-right");
  }
}

TEST_F(RectTransformTest, ChangingTheScreenRefitsLiveCanvases) {
  auto* full = uitest::AddRect(canvasObject, "Full", {0, 0});
  full->SetAnchorMin({0, 0});
  full->SetAnchorMax({1, 1});
  engine::Screen::SetResolution(720, 1280);
  EXPECT_FLOAT_EQ(full->rect().width, 720.0f);
  EXPECT_FLOAT_EQ(full->GetWorldCorners()[2].y, 1280.0f);
  // The safe area is given as x, y, width and height, so its centre is at 60 + 1160 / 2 = 640.
  engine::Screen::SetSafeArea({0, 60, 720, 1160});
  EXPECT_FLOAT_EQ(engine::Screen::safeArea().center().y, 640.0f);
  engine::Screen::SetResolution(1080, 1920);
  EXPECT_FLOAT_EQ(engine::Screen::safeArea().height, 1160.0f) << "a set safe area stays until reset";
  engine::Screen::ResetSafeArea();
  EXPECT_FLOAT_EQ(engine::Screen::safeArea().height, 1920.0f);
}

TEST_F(RectTransformTest, ScreenPointToLocalPointInRectangleOnOverlayAndScaledCanvases) {
  auto* rt = uitest::AddRect(canvasObject, "Box", {200, 100}, {100, 50});  // centre at (640, 1010)
  rt->SetPivot({0, 0});                                                    // lower-left at (640, 1010)
  struct Case {
    Vector2 screen, local;
    bool inside;
  };
  // Local points are measured from the pivot, here the lower-left corner, so each is the screen
  // point minus (640, 1010). The far corner (200, 100) still counts as inside.
  const Case cases[] = {
      {{640, 1010}, {0, 0}, true},
      {{740, 1060}, {100, 50}, true},
      {{840, 1110}, {200, 100}, true},
      {{600, 1000}, {-40, -10}, false},
  };
  for (const Case& c : cases) {
    Vector2 local;
    // The return value tells whether the point could be converted, not whether it lies inside: the
    // last case succeeds with a local point of (-40, -10). Containment is asked for separately
    // below.
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, c.screen, nullptr, local));
    ExpectNear(local, c.local, "local point");
    EXPECT_EQ(engine::RectTransformUtility::RectangleContainsScreenPoint(*rt, c.screen), c.inside);
  }
  // At half scale the same local point lies half as far from the screen centre.
  canvas->SetScaleFactor(0.5f);
  Vector2 local;
  // The pivot was (100, 50) from the centre (540, 960). At half scale that is (50, 25), so the
  // same local origin is now at (590, 985).
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {590, 985}, nullptr, local);
  ExpectNear(local, {0, 0}, "scaled canvas");
}

TEST_F(RectTransformTest, ACameraCanvasConvertsThroughTheCamera) {
  auto* camObject = engine::GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(9.6f);
  EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
  // The third component is the distance from the camera, so 10 in front of z = -10 lands on z = 0.
  // The orthographic size is half the view height: the top edge is at 9.6 and the right edge at
  // 9.6 * 1080 / 1920 = 5.4.
  Vector3 world = cam->ScreenToWorldPoint({1080, 1920, 10});
  EXPECT_NEAR(world.x, 5.4f, 1e-4f);
  EXPECT_NEAR(world.y, 9.6f, 1e-4f);
  EXPECT_NEAR(world.z, 0.0f, 1e-4f);
  ExpectNear(cam->WorldToScreenPoint(world).xy(), {1080, 1920}, "round trip");

  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  auto* rt = uitest::AddRect(canvasObject, "Box", {200, 100}, {100, 0});
  EXPECT_NEAR(canvasRect().lossyScale().x, 0.01f, 1e-6f);  // 19.2 world units over 1920 pixels
  Vector2 local;
  // This canvas needs its camera passed in, where the overlay test passed nullptr. The box's
  // centre shows at (640, 960), so (690, 980) is (50, 20) from it.
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {690, 980}, cam, local));
  ExpectNear(local, {50, 20}, "through the camera");
  // The point is the centre of the box, yet a bare rectangle is not hit. Adding an Image below
  // makes it a target at once, without a frame.
  EXPECT_EQ(engine::EventSystem::current().Raycast({640, 960}).gameObject.Get(), nullptr) << "no graphic yet";
  rt->gameObject().AddComponent<engine::Image>();
  EXPECT_EQ(engine::EventSystem::current().Raycast({640, 960}).gameObject.Get(), &rt->gameObject());
}

}  // namespace
