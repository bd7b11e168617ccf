// Screen fitting: canvas scaler matches for phone and tablet sizes, cover fit, parent fit,
// camera-width scaling, scroll following and the day/night picture.
#include <gtest/gtest.h>

#include <chrono>

#include "UiWidgetFixture.h"
#include "engine/core/Clock.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "game/ui/CanvasScale.h"
#include "game/ui/CanvasScalerController.h"
#include "game/ui/DayNightBackground.h"
#include "game/ui/DetectDeviceIpad.h"
#include "game/ui/FitToScreen.h"
#include "game/ui/ObjectScaler.h"
#include "game/ui/ScaleByParent.h"

namespace {

using engine::GameObject;
using engine::Screen;
using engine::Vector2;
using widgets::AddRect;

// Checks how the fitting components size UI from the screen, canvas, parent or camera, and how the
// sky picture follows the clock. Scaler builds a fresh canvas object for each setter, so a setter
// acts under the resolution chosen just before it wakes. The fit tests call Fit directly or let a
// frame do the work. The day/night test fixes the clock and then activates the image, since the
// picture is chosen on activation. Screen resolution is static state shared between tests, so
// TearDown puts it back.
class Fitting : public widgets::WidgetTest {
 protected:
  void TearDown() override { Screen::SetResolution(1080, 1920); }
  // A new inactive canvas with a scaler and the given setter, woken at the current screen size.
  template <class Setter>
  engine::CanvasScaler* Scaler() {
    GameObject* go = GameObject::Create<engine::RectTransform>("Scaled");
    // Inactive while the components are added, so the setter wakes only once the scaler beside it
    // exists.
    go->SetActive(false);
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    go->AddComponent<Setter>();
    go->SetActive(true);
    return scaler;
  }
};

TEST_F(Fitting, ScalerMatchFollowsTheDeviceClass) {
  GameObject::Create("Camera")->AddComponent<engine::Camera>()->gameObject().SetTag("MainCamera");
  // The three setters draw their lines differently. The ipad column turns to 1 between aspect 0.59
  // and 0.6, the scale column is 1 in the two landscape rows, and the controller column is 1 at
  // 0.75 and 1.333 but 0 at 0.7 and 1.778.
  struct Case {
    int w, h;
    float ipad, scale, controller;  // matches of the three setters
  } cases[] = {
      {1080, 1920, 0, 0, 0},  // tall phone
      {1180, 2000, 0, 0, 0},  // aspect exactly 0.59: still a phone
      {1200, 2000, 1, 0, 0},  // aspect 0.6: a tablet
      {1536, 2048, 1, 0, 1},  // 3:4 portrait tablet
      {2048, 1536, 1, 1, 1},  // 4:3 landscape (1.333)
      {1400, 2000, 1, 0, 0},  // exactly 0.7: the default resolution
      {1920, 1080, 1, 1, 0},  // landscape phone
  };
  for (const auto& c : cases) {
    // Must come before the Scaler calls, because each setter is read straight after waking, with
    // no frame run in between.
    Screen::SetResolution(c.w, c.h);
    EXPECT_EQ(Scaler<DetectDeviceIpad>()->matchWidthOrHeight(), c.ipad) << c.w << "x" << c.h;
    EXPECT_EQ(Scaler<CanvasScale>()->matchWidthOrHeight(), c.scale) << c.w << "x" << c.h;
    auto* s = Scaler<CanvasScalerController>();
    EXPECT_EQ(s->matchWidthOrHeight(), c.controller) << c.w << "x" << c.h;
    // The controller changes the reference resolution together with the match: 2048x1536 has match
    // 1 and so gets the portrait 1536x2048 reference, even though the screen is landscape.
    EXPECT_EQ(s->referenceResolution(), c.controller ? (Vector2{1536, 2048}) : (Vector2{1920, 1080}));
  }
}

TEST_F(Fitting, CoverFitTakesTheLargerScaleAndSkipsZeroSizes) {
  auto* pic = AddRect(canvasObject, "Background", {1000, 2000});
  auto* fit = pic->gameObject().AddComponent<FitToScreen>();
  fit->Fit(canvas);
  // The larger ratio leaves no uncovered border: 1.08 makes the picture 1080x2160, while 0.96
  // would leave it only 960 wide.
  EXPECT_NEAR(pic->localScale().x, 1.08f, 1e-5f);  // 1080/1000 beats 1920/2000
  // A zero width gives no usable ratio, so the scale must stay 1 and the warning must name the
  // object by its path.
  auto* flat = AddRect(canvasObject, "Flat", {0, 100});
  flat->gameObject().AddComponent<FitToScreen>()->Fit(canvas);
  EXPECT_EQ(flat->localScale().x, 1.0f);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "FitToScreen on 'Canvas/Flat' has a zero size; not fitted."));

  // By itself at the end of its first frame, on the outermost canvas.
  auto* inner = AddRect(canvasObject, "Inner", {540, 960});
  // The nested canvas has the same size as the picture, so fitting to it would give 1. Only the
  // outermost canvas gives 1080 / 540 = 2.
  inner->gameObject().AddComponent<engine::Canvas>();
  auto* late = AddRect(&inner->gameObject(), "Late", {540, 960});
  late->gameObject().AddComponent<FitToScreen>();
  h.Frame();
  EXPECT_NEAR(late->localScale().x, 2.0f, 1e-5f);
}

TEST_F(Fitting, ScaleByParentAndCameraWidth) {
  auto* slot = AddRect(canvasObject, "Slot", {200, 100});
  auto* icon = AddRect(&slot->gameObject(), "Icon", {50, 80});
  auto* sbp = icon->gameObject().AddComponent<ScaleByParent>();
  sbp->_defaultOffset = 0.8f;
  sbp->Fit(1.0f);
  // 0.8 x 200 / 80 = 2: the offset times the parent's width over the icon's 80.
  EXPECT_NEAR(icon->localScale().x, 0.8f * 200 / 80, 1e-5f);
  sbp->_byParentW = false;
  sbp->Fit(0.75f);
  // With the width flag off the parent's height counts, and the argument of Fit multiplies the
  // result: 0.8 x 100 / 80 x 0.75 = 0.75.
  EXPECT_NEAR(icon->localScale().x, 0.8f * 100 / 80 * 0.75f, 1e-5f);

  auto* cam = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  cam->gameObject().SetTag("MainCamera");
  // The narrower camera shrinks the authored scale of 2 to about 1.852, while 0.5625 (9:16) leaves
  // it at 2.
  for (auto [aspect, expect] : {std::pair{0.5f, 2.0f * 10 / 10.8f}, std::pair{0.5625f, 2.0f}}) {
    cam->SetAspect(aspect);
    // A new object for each aspect, so the second result starts from the authored scale and not
    // from the first result.
    GameObject* go = GameObject::Create("Prop");
    go->transform().SetLocalScale({2, 2, 2});
    go->AddComponent<ObjectScaler>();
    h.Frame();
    EXPECT_NEAR(go->transform().localScale().x, expect, 1e-4f) << aspect;
  }
}

TEST_F(Fitting, DayStartsAtSixAndNightAtHalfPastSix) {
  auto day = widgets::SolidSprite(2, 2, {255, 255, 200, 255});
  auto night = widgets::SolidSprite(2, 2, {0, 0, 60, 255});
  auto* img = AddRect(canvasObject, "Sky")->gameObject().AddComponent<engine::Image>();
  img->gameObject().SetActive(false);
  auto* bg = img->gameObject().AddComponent<DayNightBackground>();
  bg->_dayIMG = day.get();
  bg->_nightIMG = night.get();
  using namespace std::chrono;
  // Read before the clock is fixed. Rounding down to whole days gives midnight UTC, and the zero
  // offset below makes local time equal to it.
  auto midnight = floor<days>(engine::Clock::UtcNow());
  engine::Clock::SetUtcOffset(0);
  struct Case {
    seconds at;
    bool isDay;
  } cases[] = {{hours(6), true},
               {hours(6) - seconds(1), false},
               {hours(18) + minutes(30), false},
               {hours(18) + minutes(29) + seconds(59), true}};
  // Day includes 06:00:00 and ends just before 18:30:00, so each limit is tried together with the
  // second before it.
  for (const auto& c : cases) {
    engine::Clock::SetFixed(midnight + c.at);
    img->gameObject().SetActive(true);
    EXPECT_EQ(img->sprite(), c.isDay ? day.get() : night.get()) << c.at.count();
    // Switched off again so that the next case gets a new activation, and with it a new choice of
    // picture.
    img->gameObject().SetActive(false);
  }
}

}  // namespace
