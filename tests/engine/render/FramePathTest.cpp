// The frame path: targets smaller than the logical screen drawn at their own resolution while
// captures stay the full logical screen pixel for pixel, frames that change nothing skipped,
// translucent fills blended as SDL blends them, and what is opaque or hidden treated as such.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "RenderFixture.h"
#include "engine/media/ScreenCapture.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OverlayLayer.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/SdlApi.h"
#include "engine/render/TriangleFill.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using rendertest::AddImage;
using rendertest::AddRect;
using rendertest::Near;

// An offscreen target that counts the frames presented on it.
class CountingTarget : public RenderTarget {
 public:
  CountingTarget(int width, int height) : RenderTarget(width, height), inner_(OffscreenTarget::Create(width, height)) {}
  bool ok() const { return inner_ != nullptr; }
  SDL_Renderer* renderer() const override { return inner_->renderer(); }
  SDL_Surface* surface() const override { return inner_->surface(); }
  void Present() override { ++presented; }
  int presented = 0;

 private:
  std::unique_ptr<OffscreenTarget> inner_;
};

// A box in screen pixels drawn as an overlay, above the scene.
class BoxOverlay : public Overlay {
 public:
  void Draw(OverlayPainter& p) const override { p.Fill({900, 100, 100, 100}, Color::green()); }
};

class FramePathTest : public rendertest::RenderTest {
 protected:
  // Images of every kind, text and an overlay: what a screen of the game draws.
  void BuildScreen() {
    AddImage(canvasObject, "Backdrop", {1080, 1920}, {540, 960}, {0.2f, 0.3f, 0.4f, 1});
    plain = AddImage(canvasObject, "Plain", {201, 99}, {200.5f, 1700.3f}, Color::red());
    leaf_.SetIdentity("Sprites/Test/leaf", "leaf");
    leaf_.color = Color::green();
    AddImage(canvasObject, "Leaf", {300, 200}, {700, 1700}, Color::white())->SetSprite(&leaf_);
    AddImage(canvasObject, "Glass", {300, 200}, {700, 1300}, {1, 1, 1, 0.5f})->SetSprite(&leaf_);
    auto* dial = AddImage(canvasObject, "Dial", {400, 400}, {300, 900}, Color::red());
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillAmount(0.6f);
    picture_ = std::make_shared<Texture2D>(2, 2, Color32{0, 0, 255, 255});
    picture_->SetPixel(0, 0, Color{1, 1, 0, 0.5f});
    picture_->Apply();
    pictureSprite_ = Sprite::Create(picture_, {0, 0, 2, 2}, {0.5f, 0.5f});
    AddImage(canvasObject, "Picture", {200, 200}, {800, 800}, Color::white())->SetSprite(pictureSprite_.get());
    dim = AddImage(canvasObject, "Dim", {1080, 1920}, {540, 960}, {0, 0, 0, 0.3f});
    auto* text = AddRect(canvasObject, "Title", {800, 120}, {540, 400})->gameObject().AddComponent<Text>();
    text->SetText("Hello <color=#00FF00>green</color>");
    text->SetFontSize(80);
    text->SetAlignment(Text::Alignment::Center);
    OverlayLayer::Current().Add(std::make_shared<BoxOverlay>());
  }

  static std::vector<Color32> Pixels(const Texture2D& t) { return t.GetPixels32(); }

  Image* plain = nullptr;
  Image* dim = nullptr;
  Sprite leaf_;
  std::shared_ptr<Texture2D> picture_;
  std::shared_ptr<Sprite> pictureSprite_;
};

TEST_F(FramePathTest, ATargetAtHalfScaleDrawsAtItsResolutionAndCapturesTheFullScreenPixelForPixel) {
  BuildScreen();
  auto half = OffscreenTarget::Create(540, 960);
  ASSERT_NE(half, nullptr);
  Renderer small(std::move(half));
  small.Attach(harness.runtime());
  harness.Frame();

  // Its own frame is the screen at half scale: the red image, the overlay's box.
  const std::vector<Color32> own = small.target().ReadPixels();
  ASSERT_EQ(own.size(), 540u * 960u);
  auto ownAt = [&](float worldX, float worldY) {
    return own.at(static_cast<std::size_t>(959 - static_cast<int>(worldY / 2)) * 540 + static_cast<int>(worldX / 2));
  };
  EXPECT_TRUE(Near(ownAt(200, 1700), {179, 0, 0, 255})) << "red under the dim";
  EXPECT_TRUE(Near(ownAt(950, 150), {0, 255, 0, 255})) << "the overlay, scaled";

  // Captures and screenshots are the full logical screen, equal to a full-size drawing.
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_EQ(shot->width(), 1080);
  ASSERT_EQ(shot->height(), 1920);
  renderer->DrawFrame();
  const auto full = Pixels(*renderer->LastFrame());
  const auto captured = Pixels(*shot);
  ASSERT_EQ(captured.size(), full.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < full.size(); ++i) differing += captured[i] == full[i] ? 0 : 1;
  EXPECT_EQ(differing, 0u) << "pixels of the capture unlike the full-size frame";
  EXPECT_TRUE(Near(shot->GetPixel32(950, 150), {0, 255, 0, 255})) << "the capture holds the overlay";
  small.Detach();
}

TEST_F(FramePathTest, AFrameThatDrawsWhatTheLastDrewIsNeitherDrawnNorPresented) {
  BuildScreen();
  auto target = std::make_unique<CountingTarget>(1080, 1920);
  ASSERT_TRUE(target->ok());
  CountingTarget* counting = target.get();
  Renderer r(std::move(target));
  r.Attach(harness.runtime());
  harness.Frame();
  ASSERT_EQ(counting->presented, 1);

  struct Case {
    const char* what;
    std::function<void()> change;
    bool drawn;
  };
  const Case cases[] = {
      {"nothing changed", [] {}, false},
      {"a colour", [&] { plain->SetColor(Color::blue()); }, true},
      {"the same colour again", [&] { plain->SetColor(Color::blue()); }, false},
      {"a move by a pixel",
       [&] {
         plain->rectTransform()->SetPosition({201.5f, 1700.3f, 0});
       },
       true},
      {"a picture's pixels applied again", [&] { picture_->Apply(); }, true},
      {"the window uncovered", [&] { r.Invalidate(); }, true},
      {"an image hidden", [&] { plain->SetEnabled(false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int presented = counting->presented;
    const uint64_t drawn = r.framesDrawn(), skipped = r.framesSkipped();
    c.change();
    harness.Frame();
    EXPECT_EQ(counting->presented - presented, c.drawn ? 1 : 0);
    EXPECT_EQ(r.framesDrawn() - drawn, c.drawn ? 1u : 0u);
    EXPECT_EQ(r.framesSkipped() - skipped, c.drawn ? 0u : 1u);
  }
  // A skipped frame leaves the last one in place.
  const std::vector<Color32> before = r.target().ReadPixels();
  harness.Frame();
  EXPECT_EQ(r.target().ReadPixels(), before);
  r.Detach();
}

TEST_F(FramePathTest, OpaquePixelsReplaceWhatIsBelowAndTranslucentOnesBlendOnce) {
  BuildScreen();
  dim->SetEnabled(false);
  Redraw();
  // The picture: an opaque blue texel and a half-transparent yellow one over the backdrop.
  EXPECT_TRUE(Near(PixelAt({850, 850}), {0, 0, 255, 255})) << "opaque texel";
  EXPECT_TRUE(Near(PixelAt({750, 750}), {153, 166, 50, 255}, 4)) << "translucent texel over the backdrop";
  // The half-transparent box: every part of its face blends the same, once, and its rounded
  // corner shows the backdrop.
  const Color32 middle = PixelAt({700, 1300});
  EXPECT_TRUE(Near(middle, {26, 166, 51, 255}, 4));
  // Points on both sides of where its bands and corners meet (SDL rounds blits and fills a
  // step apart; blending twice would be far off).
  for (Vector2 p : {Vector2{700, 1397}, Vector2{700, 1372}, Vector2{700, 1371}, Vector2{577, 1395}, Vector2{578, 1395},
                    Vector2{555, 1300}, Vector2{845, 1300}})
    EXPECT_TRUE(Near(PixelAt(p), middle, 1)) << p.x << "," << p.y;
  EXPECT_TRUE(Near(PixelAt({551, 1399}), {51, 77, 102, 255})) << "corner";
}

// Translucent fills over every shade of the channels, blended by the frame path and by SDL.
TEST(DrawListTest, TranslucentFillsBlendExactlyAsSdlBlendsThem) {
  auto target = OffscreenTarget::Create(256, 64);
  ASSERT_NE(target, nullptr);
  DrawList list;
  for (int x = 0; x < 256; ++x) {  // columns: every value of red, falling green, blue in steps
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.blend = false;
    c.color = {static_cast<uint8_t>(x), static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x * 7), 255};
    c.target = {static_cast<float>(x), 0, 1, 64};
    list.Add(c);
  }
  const DrawRgba fills[] = {{255, 255, 255, 1}, {0, 0, 0, 77}, {200, 30, 90, 128}, {10, 250, 120, 254}};
  for (const DrawRgba& fill : fills) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.color = fill;
    c.target = {-10, 8, 300, 40};
    c.clipped = true;
    c.clip = {16, 0, 200, 40};  // the fill covers rows 8..47, the clip rows 0..39
    DrawList blended = list;
    blended.Add(c);
    SCOPED_TRACE(static_cast<int>(fill.a));
    blended.Play(target->renderer(), target->surface());
    const std::vector<Color32> ours = target->ReadPixels();
    blended.Play(target->renderer(), nullptr);
    const std::vector<Color32> sdl = target->ReadPixels();
    EXPECT_EQ(ours, sdl);
    EXPECT_EQ(ours[40 * 256 + 100], (Color32{100, 155, 188, 255})) << "below the clip: unchanged";
    EXPECT_EQ(ours[20 * 256 + 10], (Color32{10, 245, 70, 255})) << "left of the clip: unchanged";
  }
}

// The same on a surface without alpha (a window's), whose unused byte stays as SDL leaves it.
TEST(DrawListTest, TranslucentFillsOnASurfaceWithoutAlphaBlendAsSdlBlendsThem) {
  ASSERT_NE(OffscreenTarget::Create(8, 8), nullptr);  // SDL loaded
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 8, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  DrawList list;
  for (int x = 0; x < 256; ++x) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.blend = false;
    c.color = {static_cast<uint8_t>(x), static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x * 7), 255};
    c.target = {static_cast<float>(x), 0, 1, 8};
    list.Add(c);
  }
  for (const DrawRgba fill : {DrawRgba{255, 255, 255, 1}, DrawRgba{0, 0, 0, 77}, DrawRgba{200, 30, 90, 128}}) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.color = fill;
    c.target = {3, 1, 250, 6};  // not a whole number of four-pixel blocks
    list.Add(c);
  }
  auto pixels = [surface] {
    const auto* p = static_cast<const uint8_t*>(surface->pixels);
    return std::vector<uint8_t>(p, p + static_cast<std::size_t>(surface->pitch) * surface->h);
  };
  list.Play(renderer, surface);
  const std::vector<uint8_t> ours = pixels();
  list.Play(renderer, nullptr);
  EXPECT_EQ(ours, pixels());
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(DrawListTest, AnOpaqueFillOfTheWholeTargetDropsOnlyWhatItHides) {
  auto fill = [](DrawRectF r, uint8_t alpha, bool clipped) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.color = {9, 9, 9, alpha};
    c.blend = alpha < 255;
    c.target = r;
    c.clipped = clipped;
    c.clip = {0, 0, 100, 100};
    return c;
  };
  struct Case {
    const char* what;
    DrawCommand last;
    std::size_t kept;
  };
  const Case cases[] = {
      {"opaque, whole target", fill({0, 0, 100, 50}, 255, false), 1},
      {"opaque, beyond the target", fill({-3.5f, -1, 110, 60}, 255, false), 1},
      {"translucent", fill({0, 0, 100, 50}, 254, false), 4},
      {"clipped", fill({0, 0, 100, 50}, 255, true), 4},
      {"a pixel short", fill({0, 0, 99, 50}, 255, false), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList list;
    list.Add(DrawCommand{});  // a clear
    list.Add(fill({10, 10, 20, 20}, 255, false));
    list.Add(fill({10, 10, 20, 20}, 100, false));
    list.Add(c.last);
    list.DropHidden(100, 50);
    ASSERT_EQ(list.size(), c.kept);
    EXPECT_EQ(list.commands().back(), c.last);
  }
}

// Opaque one-colour triangles of every shape (slivers, fans, rotated boxes, either winding,
// fractional, beyond the edges, clipped) filled by the frame path and by SDL.
TEST(DrawListTest, OpaqueTrianglesFillExactlyAsSdlFillsThem) {
  auto target = OffscreenTarget::Create(160, 120);
  ASSERT_NE(target, nullptr);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-40.0f, 200.0f);
  DrawList list;
  DrawCommand backdrop;
  backdrop.kind = DrawCommand::Kind::Fill;
  backdrop.blend = false;
  backdrop.color = {20, 40, 60, 255};
  backdrop.target = {0, 0, 160, 120};
  list.Add(backdrop);
  auto geometry = [&](const std::vector<std::pair<float, float>>& points, DrawRgba color, bool clipped) {
    const std::size_t mark = list.VertexMark();
    for (const auto& [x, y] : points) list.AddVertex({x, y, color, 0, 0});
    DrawCommand g;
    g.blend = false;
    g.color = color;
    g.clipped = clipped;
    g.clip = {13, 9, 111, 87};
    list.AddGeometry(g, mark);
  };
  for (int i = 0; i < 60; ++i) {  // loose triangles, three to a command
    std::vector<std::pair<float, float>> points;
    for (int k = 0; k < 9; ++k) points.emplace_back(coordinate(random), coordinate(random) * 0.75f);
    geometry(points, {static_cast<uint8_t>(i * 4), static_cast<uint8_t>(255 - i), 128, 255}, i % 3 == 0);
  }
  for (int i = 0; i < 12; ++i) {  // boxes turned by every angle, as a b c a c d
    const float angle = static_cast<float>(i) * 0.27f, cx = 30.0f + 9.5f * i, cy = 40.0f + 5.25f * i;
    std::vector<std::pair<float, float>> corners;
    for (const auto& [u, v] : {std::pair{-25.0f, -12.0f}, {25.0f, -12.0f}, {25.0f, 12.0f}, {-25.0f, 12.0f}})
      corners.emplace_back(cx + u * std::cos(angle) - v * std::sin(angle),
                           cy + u * std::sin(angle) + v * std::cos(angle));
    geometry({corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]},
             {200, 10, static_cast<uint8_t>(i * 20), 255}, i % 2 == 0);
  }
  std::vector<std::pair<float, float>> fan;  // long thin triangles around one point
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 0.39f, b = a + 0.39f;
    fan.insert(fan.end(), {{80.3f, 60.7f},
                           {80.3f + 150 * std::cos(a), 60.7f + 150 * std::sin(a)},
                           {80.3f + 150 * std::cos(b), 60.7f + 150 * std::sin(b)}});
  }
  geometry(fan, {250, 230, 180, 255}, false);
  list.Play(target->renderer(), target->surface());
  const std::vector<Color32> ours = target->ReadPixels();
  list.Play(target->renderer(), nullptr);
  const std::vector<Color32> sdl = target->ReadPixels();
  std::size_t differing = 0, changed = 0;
  for (std::size_t i = 0; i < sdl.size(); ++i) {
    differing += ours[i] == sdl[i] ? 0 : 1;
    changed += sdl[i] == Color32{20, 40, 60, 255} ? 0 : 1;
  }
  EXPECT_EQ(differing, 0u);
  EXPECT_GT(changed, sdl.size() / 2) << "the triangles cover most of the target";
}

// What SDL draws another way (a triangle pair it takes for a rectangle), mixed colours and
// positions beyond the fixed point's range are left to SDL.
TEST(DrawListTest, TrianglesSdlDrawsAnotherWayAreLeftToIt) {
  auto target = OffscreenTarget::Create(64, 64);
  ASSERT_NE(target, nullptr);
  const DrawRgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  struct Case {
    const char* what;
    std::vector<DrawVertex> vertices;
    bool filled;
  };
  const Case cases[] = {
      {"a turned box", {{10, 2, red, 0, 0}, {30, 12, red, 0, 0}, {20, 32, red, 0, 0}}, true},
      {"a corner square to the axes", {{10, 10, red, 0, 0}, {30, 10, red, 0, 0}, {30, 30, red, 0, 0}}, false},
      {"two colours", {{10, 2, red, 0, 0}, {30, 12, red, 0, 0}, {20, 32, blue, 0, 0}}, false},
      {"far beyond the target", {{10, 2, red, 0, 0}, {30, 12, red, 0, 0}, {20, 9000, red, 0, 0}}, false},
      {"not a number", {{10, 2, red, 0, 0}, {NAN, 12, red, 0, 0}, {20, 32, red, 0, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FillTriangles(target->surface(), c.vertices.data(), c.vertices.size(), false, {}), c.filled);
  }
}

TEST(DrawListTest, RowsOfFillsThatLaterOpaqueFillsSpanAreCutWithTheSamePixels) {
  auto fill = [](DrawRectF r, DrawRgba color, bool clipped = false) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.color = color;
    c.blend = color.a < 255;
    c.target = r;
    c.clipped = clipped;
    c.clip = {0, 2, 100, 3};
    return c;
  };
  DrawList list;
  list.Add(fill({0, 0, 100, 50}, {200, 0, 0, 255}));                        // backdrop
  list.Add(fill({0, 10, 100, 30}, {0, 0, 200, 100}));                       // translucent, rows 10..39
  const DrawCommand fractional = fill({0, 21.5f, 100, 3}, {1, 2, 3, 255});  // hidden, but not on whole rows
  list.Add(fractional);
  list.Add(fill({0, 20, 100, 10}, {0, 200, 0, 255}));        // band, rows 20..29
  list.Add(fill({10, 35, 40, 10}, {9, 9, 9, 255}));          // narrower than what is below it
  list.Add(fill({-5, 0, 110, 8}, {50, 50, 50, 255}, true));  // clipped to rows 2..4
  DrawList trimmed = list;
  trimmed.TrimHiddenFills();

  std::vector<std::pair<float, float>> backdrop, translucent;  // rows (y, h) of the parts left
  for (const DrawCommand& c : trimmed.commands()) {
    if (c.color == DrawRgba{200, 0, 0, 255}) backdrop.emplace_back(c.target.y, c.target.h);
    if (c.color == DrawRgba{0, 0, 200, 100}) translucent.emplace_back(c.target.y, c.target.h);
  }
  EXPECT_EQ(backdrop, (std::vector<std::pair<float, float>>{{0, 2}, {5, 15}, {30, 20}}));
  EXPECT_EQ(translucent, (std::vector<std::pair<float, float>>{{10, 10}, {30, 10}}));
  EXPECT_EQ(trimmed.size(), 9u);
  EXPECT_NE(std::find(trimmed.commands().begin(), trimmed.commands().end(), fractional), trimmed.commands().end());

  auto target = OffscreenTarget::Create(100, 50);
  ASSERT_NE(target, nullptr);
  list.Play(target->renderer(), target->surface());
  const std::vector<Color32> whole = target->ReadPixels();
  trimmed.Play(target->renderer(), target->surface());
  EXPECT_EQ(target->ReadPixels(), whole);
}

}  // namespace
