// Pictures: SVG sprites drawn through the picture cache at the size they are shown (tinted,
// filled), a missing or unreadable picture reported once by file with its box drawn instead,
// and the cache's bounds and size steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/media/Sprite.h"
#include "engine/media/SpriteSet.h"
#include "engine/media/Texture2D.h"
#include "engine/io/Resources.h"
#include "engine/media/MediaTypes.h"
#include "engine/render/PictureCache.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/Silhouette.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SdlApi.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using rendertest::AddImage;
using rendertest::Near;

// Near compares red, green and blue only, so the alpha here plays no part in those checks. kBlack
// is also what the tests expect where nothing is drawn.
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kYellow{255, 255, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// Quadrants (red, blue above; green, yellow below) with a white disc of a fifth of the side
// in the middle.
constexpr const char* kQuadrantSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<rect x="0" y="0" width="50" height="50" fill="#FF0000"/><rect x="50" y="0" width="50" height="50" fill="#0000FF"/>
<rect x="0" y="50" width="50" height="50" fill="#00FF00"/><rect x="50" y="50" width="50" height="50" fill="#FFFF00"/>
<circle cx="50" cy="50" r="20" fill="#FFFFFF"/></svg>)";

class PictureTest : public rendertest::RenderTest {
 protected:
  // The temporary stream is destroyed at the end of its statement, which flushes and closes the
  // file before the path is returned, so a cache may open it straight away.
  std::string WriteFile(const std::string& name, const std::string& text) {
    auto file = harness.dataDir() / name;
    std::ofstream(file) << text;
    return file.string();
  }
  // Builds a sprite whose picture is given directly by file path, without a descriptor. The
  // fixture owns it through a unique_ptr, so the returned reference stays valid when the vector
  // grows and the sprite outlives the redraws of the test that shows it. boxColour matters only
  // where the picture cannot be drawn.
  Sprite& PictureSprite(const std::string& file, Color boxColour = Color::green()) {
    auto& s = sprites_.emplace_back(std::make_unique<Sprite>());
    s->SetIdentity("Sprites/Test/picture", "picture");
    s->size = {100, 100};
    s->color = boxColour;
    s->picturePath = file;
    return *s;
  }
  // If the query fails, w keeps its 0, which matches no raster size, so a null texture fails the
  // comparison instead of passing unnoticed.
  static int Width(SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return w;
  }

 private:
  std::vector<std::unique_ptr<Sprite>> sprites_;
};

TEST_F(PictureTest, APictureIsDrawnAtTheSizeItIsShownSharpTintedAndFilled) {
  const std::string file = WriteFile("quadrants.svg", kQuadrantSvg);
  struct Case {
    const char* what;
    float side;
    Color tint;
    float fill;  // horizontal fill from the left; 1: whole
  };
  // By the rounding pinned in the size test at the end, these sides are rasterised at 80, 640, 320
  // and 416 pixels. The steps must differ: two rows sharing one would find the texture already
  // cached, and the check for exactly one new raster would fail.
  const Case cases[] = {
      {"small", 80, Color::white(), 1},
      {"large", 640, Color::white(), 1},
      {"tinted cyan", 300, Color{0, 1, 1, 1}, 1},
      {"left half filled", 400, Color::white(), 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector2 centre{540, 960};
    auto* image = AddImage(canvasObject, c.what, {c.side, c.side}, centre, c.tint);
    image->SetSprite(&PictureSprite(file));
    if (c.fill < 1) {
      image->SetType(Image::Type::Filled);
      image->SetFillMethod(Image::FillMethod::Horizontal);
      image->SetFillAmount(c.fill);
    }
    // The counter belongs to the renderer's cache and keeps growing over the cases, so each case
    // measures the difference from here.
    const uint64_t rastersBefore = renderer->pictures().rasterCount();
    Redraw();
    EXPECT_EQ(renderer->pictures().rasterCount(), rastersBefore + 1) << "rasterised at first use";

    // The tint's channels are 0 or 1, so the multiplication is exact. Under cyan, red becomes
    // black, yellow becomes green, and the white disc becomes (0, 255, 255).
    auto tinted = [&](Color32 k) {
      return Color32{static_cast<uint8_t>(k.r * c.tint.r), static_cast<uint8_t>(k.g * c.tint.g),
                     static_cast<uint8_t>(k.b * c.tint.b), 255};
    };
    // For a side of 80 this is 32: the probes lie 8 pixels inside the outer edges and about 45
    // from the centre, well clear of the disc's radius of 16. World y grows upwards, so adding q
    // reaches the upper quadrants.
    const float q = c.side * 0.4f;  // towards each quadrant's outer corner, outside the disc
    EXPECT_TRUE(Near(PixelAt({centre.x - q, centre.y + q}), tinted(kRed), 8)) << "top-left";
    EXPECT_TRUE(Near(PixelAt({centre.x - q, centre.y - q}), tinted(kGreen), 8)) << "bottom-left";
    // With half of a 400 square filled, only x 340 to 540 is drawn, so the right-hand probes at x
    // 700 must show the background.
    const bool whole = c.fill >= 1;
    EXPECT_TRUE(Near(PixelAt({centre.x + q, centre.y + q}), whole ? tinted(kBlue) : kBlack, 8)) << "top-right";
    EXPECT_TRUE(Near(PixelAt({centre.x + q, centre.y - q}), whole ? tinted(kYellow) : kBlack, 8)) << "bottom-right";
    // Two pixels left of the centre keeps this probe inside the half-filled image, whose fill
    // stops exactly at the centre.
    EXPECT_TRUE(Near(PixelAt({centre.x - 2, centre.y}), tinted(kWhite), 8)) << "the disc";

    // Sharp at any size: across the disc's left edge, at most two pixels between disc and red.
    int between = 0;
    // The disc's radius is a fifth of the side, so at side 640 the edge is at x 412 and the loop
    // samples 406 to 418. A raster made at 80 pixels and stretched to 640 would smear each of its
    // pixels over eight and exceed the two allowed.
    const float edge = centre.x - c.side * 0.2f;
    for (float x = edge - 6; x <= edge + 6; x += 1) {
      Color32 p = PixelAt({x, centre.y + 1});
      // Green is accepted beside red because the sampled row is only one pixel above the line
      // where those two quadrants meet.
      if (!Near(p, tinted(kWhite), 24) && !Near(p, tinted(kRed), 24) && !Near(p, tinted(kGreen), 24)) ++between;
    }
    EXPECT_LE(between, 2) << "the disc's edge is blurred: rasterised smaller than drawn";

    // The texture drawn was rasterised at the drawn size's step: asking for it rasterises nothing.
    SDL_Texture* t = renderer->pictures().Get(file, c.side, c.side);
    EXPECT_EQ(Width(t), PictureCache::RasterSize(c.side));
    EXPECT_EQ(renderer->pictures().rasterCount(), rastersBefore + 1);
    // The image must go before the next case: the 640 square left in place would show behind the
    // half-filled one, where black is expected.
    DestroyImmediate(&image->gameObject());
  }
}

TEST_F(PictureTest, AMissingOrUnreadablePictureIsLoggedOnceByFileAndDrawsItsBox) {
  struct Case {
    const char* what;
    std::string file;
  };
  // The two rows fail at different points: the first file cannot be opened, the second opens but
  // does not parse. Both must end in the same box and the same single error.
  const Case cases[] = {
      {"missing file", (harness.dataDir() / "no-such-picture.svg").string()},
      {"not an SVG", WriteFile("broken-picture.svg", "this is not a picture")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* image = AddImage(canvasObject, c.what, {300, 300}, {540, 960}, Color::white());
    image->SetSprite(&PictureSprite(c.file, Color::green()));
    // Clearing after the set-up and before the first draw means the count covers just what the two
    // frames log. The second Redraw is what proves that a failed file is remembered, not tried and
    // reported again.
    harness.log().Clear();
    Redraw();
    Redraw();
    EXPECT_TRUE(Near(PixelAt({540, 960}), kGreen)) << "the box in the descriptor's colour";
    const auto errors = harness.log().Texts(LogLevel::Error);
    // An ASSERT, because the next line indexes the first error.
    ASSERT_EQ(errors.size(), 1u) << "once, not every frame";
    EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
    DestroyImmediate(&image->gameObject());
  }
}

TEST_F(PictureTest, TheCacheKeepsItsBoundsDroppingTheLeastRecentlyUsed) {
  const std::string file = WriteFile("quadrants.svg", kQuadrantSvg);
  SDL_Renderer* sdl = renderer->target().renderer();

  // One size a frame, as a scaling animation asks for them.
  PictureCache byCount(sdl, {3, std::size_t{1} << 30, 100});
  for (float side : {64.f, 96.f, 128.f, 160.f, 192.f, 224.f}) {
    ASSERT_NE(byCount.Get(file, side, side), nullptr);
    // The bounds are applied when the frame ends, so the size is checked after this call and not
    // after Get.
    byCount.EndFrame();
    EXPECT_LE(byCount.size(), 3u);
  }
  // After six frames with a bound of three, 160, 192 and 224 remain. Asking for 224 is therefore a
  // hit, while 64 has to be rasterised again.
  uint64_t rasters = byCount.rasterCount();
  byCount.Get(file, 224, 224);
  EXPECT_EQ(byCount.rasterCount(), rasters) << "the most recent size is kept";
  byCount.Get(file, 64, 64);
  EXPECT_EQ(byCount.rasterCount(), rasters + 1) << "the oldest size was dropped";

  // Room for two 128 by 128 textures at four bytes a pixel, 131072 bytes.
  const std::size_t limit = 2 * 128 * 128 * 4;
  PictureCache byBytes(sdl, {100, limit, 100});
  // The sizes take 65536, 57600, 50176 and 43264 bytes. The first two fit together; the third
  // brings the total to 173312, so 128 goes; the fourth brings it to 151040, so 120 goes. Two
  // textures are left, although the count limit of 100 was never near.
  for (float side : {128.f, 120.f, 112.f, 104.f}) {
    byBytes.Get(file, side, side);
    byBytes.EndFrame();
    EXPECT_LE(byBytes.bytes(), limit);
  }
  EXPECT_EQ(byBytes.size(), 2u);

  // Within a frame, textures already drawn stay alive past the bounds until the frame ends.
  PictureCache oneFrame(sdl, {2, std::size_t{1} << 30, 100});
  for (float side : {64.f, 96.f, 128.f}) oneFrame.Get(file, side, side);
  EXPECT_EQ(oneFrame.size(), 3u);
  oneFrame.EndFrame();
  EXPECT_EQ(oneFrame.size(), 2u);
}

TEST_F(PictureTest, PastTheFrameBudgetAnotherSizeStandsInUntilTheNextFrame) {
  const std::string file = WriteFile("quadrants.svg", kQuadrantSvg);
  // One raster a frame, with room to spare in the other two limits, so that only the budget can
  // change what Get returns.
  PictureCache cache(renderer->target().renderer(), {16, std::size_t{1} << 30, 1});
  SDL_Texture* first = cache.Get(file, 100, 100);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.Get(file, 300, 300), first) << "budget spent: the cached size stands in";
  EXPECT_EQ(cache.rasterCount(), 1u);
  cache.EndFrame();
  SDL_Texture* second = cache.Get(file, 300, 300);
  EXPECT_NE(second, first);
  EXPECT_EQ(Width(second), PictureCache::RasterSize(300));
  EXPECT_EQ(cache.rasterCount(), 2u);
}

TEST_F(PictureTest, APictureSpritesPixelsAreThePictureAtItsOwnSize) {
  Sprite& sprite = PictureSprite(WriteFile("quadrants.svg", kQuadrantSvg));
  // The square picture is limited by the height of 20, which leaves (40 - 20) / 2 = 10 empty
  // pixels on either side. The size is set before texture() is called, since the pixels are made
  // to fit it.
  sprite.size = {40, 20};  // wider than the picture: centred at its own aspect
  auto texture = sprite.texture();
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->placeholder());
  ASSERT_EQ(texture->width(), 40);
  ASSERT_EQ(texture->height(), 20);
  // Row 0 is the bottom: the picture fills x 10..30, green and yellow below, red and blue above.
  EXPECT_TRUE(Near(texture->GetPixel32(12, 2), kGreen, 8));
  // Probing opposite corners, green at the lower left and blue at the upper right, would expose a
  // flip along either axis. Both points lie outside the disc, whose radius is 4 at this size.
  EXPECT_TRUE(Near(texture->GetPixel32(28, 17), kBlue, 8));
  EXPECT_EQ(texture->GetPixel32(3, 10).a, 0) << "transparent beside the picture";

  Sprite& lost = PictureSprite((harness.dataDir() / "gone.svg").string(), Color::green());
  EXPECT_TRUE(lost.texture()->placeholder()) << "the colour stands in";
}

TEST_F(PictureTest, InlineSpritesAreDrawnFromTheTextsSpriteSet) {
  // Assets of our own: a picture sprite, a box sprite and a set listing both.
  const auto root = harness.dataDir() / "assets";
  // An output stream does not create directories, so the parents are made first; otherwise the
  // write would fail silently.
  auto put = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  put("Pictures/quadrants.svg", kQuadrantSvg);
  put("Sprites/Inline/quad.json", R"({"size": [64, 64], "picture": "quadrants"})");
  put("Sprites/Inline/blue.json", R"({"size": [64, 64], "color": "#0000FF"})");
  put("SpriteSets/Inline.json", R"({"sprites": ["Sprites/Inline/quad", "Sprites/Inline/blue"]})");
  // The assets directory and the media types have to be in place before the first Load, which
  // finds the set by its path under this root.
  harness.runtime().SetAssetsDir(root.string());
  RegisterMediaTypes();
  auto* set = Resources::Load<SpriteSet>("SpriteSets/Inline");
  ASSERT_NE(set, nullptr);

  // Three 200-unit squares from the rectangle's top-left corner: x 140..340, 340..540, 540..740,
  // world y 870..1070 (a line of 1.2 times the size, the squares on its foot).
  auto* rt = rendertest::AddRect(canvasObject, "Text", {800, 300}, {540, 960});
  auto* text = rt->gameObject().AddComponent<Text>();
  text->SetColor(Color::white());
  text->SetFontSize(200);
  // BLUE differs in case from the listed sprite, to exercise lookup that ignores case, and gone is
  // in no set, to exercise the fallback square.
  text->SetText("<sprite name=quad><sprite name=BLUE><sprite name=gone>");
  struct Case {
    const char* what;
    SpriteSet* set;
    Color32 quadTopLeft, second, third;
  };
  const Case cases[] = {
      {"without a set: squares in the text's colour", nullptr, kWhite, kWhite, kWhite},
      {"from the set: the picture, the box, a square for a name it lacks", set, kRed, kBlue, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    text->SetSpriteSet(c.set);
    harness.log().Clear();
    Redraw();
    Redraw();
    // This point is 40 units in from the square's left and top edges, in the red quadrant and
    // outside the disc of radius 40 around (240, 970). The other two probes hit the centres of
    // their squares.
    EXPECT_TRUE(Near(PixelAt({180, 1030}), c.quadTopLeft, 8)) << "the first square's top-left quarter";
    EXPECT_TRUE(Near(PixelAt({440, 970}), c.second, 8)) << "the second";
    EXPECT_TRUE(Near(PixelAt({640, 970}), c.third, 8)) << "the third";
    std::vector<std::string> errors;  // our assets lack the settings, which is logged too
    for (const std::string& e : harness.log().Texts(LogLevel::Error))
      if (e.find("Sprite set") != std::string::npos) errors.push_back(e);
    // Without a set no name is looked up, so nothing may be reported. With one, two frames must
    // give a single error in all.
    ASSERT_EQ(errors.size(), c.set ? 1u : 0u) << "the lacking name, once";
    if (c.set) {
      EXPECT_NE(errors[0].find("'gone'"), std::string::npos) << errors[0];
    }
  }
  EXPECT_TRUE(Near(PixelAt({300, 930}), kYellow, 8)) << "the picture's bottom-right quarter";
  EXPECT_EQ(set->Find("Quad"), set->Find("quad")) << "names fold case";
}

// Runs on the program's own assets and needs no renderer, so it uses a bare harness. The lower
// limits on the counts keep the loops from passing over an empty or half-loaded list.
TEST(ShippedSprites, EveryPictureIsInTheSetAndEveryShapeIsAKind) {
  engine::testing::Harness harness;
  RegisterMediaTypes();
  const auto sprites = Resources::LoadAll<Sprite>("Sprites");
  ASSERT_GT(sprites.size(), 100u);
  int pictures = 0;
  for (const Sprite* s : sprites) {
    SCOPED_TRACE(s->path());
    if (!s->picture.empty()) {
      ++pictures;
      EXPECT_TRUE(std::filesystem::is_regular_file(s->picturePath)) << "no picture '" << s->picture << "'";
      EXPECT_TRUE(s->shape.empty()) << "a picture and a shape";
    }
    if (!s->shape.empty()) {
      EXPECT_TRUE(IsShapeKind(s->shape)) << "unknown shape '" << s->shape << "'";
    }
  }
  EXPECT_GT(pictures, 50);
  for (SpriteSet* set : Resources::LoadAll<SpriteSet>("SpriteSets")) {
    SCOPED_TRACE(set->path());
    EXPECT_FALSE(set->paths().empty());
    for (const std::string& path : set->paths()) EXPECT_NE(Resources::Load<Sprite>(path), nullptr) << path;
  }
}

// Outlines are in a unit box, and a part is drawn as triangles from its fan point to each edge.
// For the fan not to fold, these must all turn the same way, either clockwise or
// counter-clockwise.
TEST(Silhouettes, EveryKindsPartsLieInTheirBoxAndFanWithoutFolding) {
  for (const char* kind : {"disc", "mold", "jelly", "bun", "bun-base", "cup", "plate", "bottle", "bag", "shelf",
                           "machine", "room", "furniture"}) {
    SCOPED_TRACE(kind);
    const auto& parts = SilhouetteOf(kind);
    ASSERT_FALSE(parts.empty());
    for (const SilhouettePart& part : parts) {
      ASSERT_GE(part.outline.size(), 3u);
      int positive = 0, negative = 0;
      for (std::size_t i = 0; i < part.outline.size(); ++i) {
        // The modulo joins the last point to the first, so the closing edge is tested too.
        const Vector2 a = part.outline[i], b = part.outline[(i + 1) % part.outline.size()];
        EXPECT_TRUE(a.x >= -1e-4f && a.x <= 1.0001f && a.y >= -1e-4f && a.y <= 1.0001f) << a.x << "," << a.y;
        // Twice the signed area of the triangle fan, a, b. With the fan at (0.5, 0.5), a at (0, 0)
        // and b at (1, 0) it is 0.25 + 0.25 = 0.5; with a and b swapped it is -0.5.
        const float cross = (a.x - part.fan.x) * (b.y - part.fan.y) - (a.y - part.fan.y) * (b.x - part.fan.x);
        // Triangles with almost no area, as when the fan point lies on the edge's line, count for
        // neither direction.
        positive += cross > 1e-6f, negative += cross < -1e-6f;
      }
      EXPECT_TRUE(positive == 0 || negative == 0) << "the fan folds over itself";
    }
  }
  EXPECT_TRUE(IsShapeKind("box"));
  EXPECT_TRUE(IsShapeKind("pill"));
  EXPECT_FALSE(IsShapeKind("teapot"));
}

TEST_F(PictureTest, AShapeIsItsKindsSilhouetteWithItsLabel) {
  Sprite mold;
  mold.SetIdentity("Sprites/Test/mold-star", "mold-star");
  mold.size = {300, 300};
  mold.color = Color::red();
  mold.shape = "mold";
  // The image covers x 390 to 690 and y 810 to 1110. The corner probe at (400, 1100) is therefore
  // 10 units inside the box, and the rim probe 15 above its foot.
  AddImage(canvasObject, "Mold", {300, 300}, {540, 960}, Color::white())->SetSprite(&mold);
  Redraw();
  EXPECT_TRUE(Near(PixelAt({540, 1000}), kRed)) << "the dome";
  EXPECT_TRUE(Near(PixelAt({400, 1100}), kBlack)) << "not a box: the dome's shoulder leaves the corner empty";
  EXPECT_TRUE(Near(PixelAt({540, 825}), Color32{204, 0, 0, 255})) << "the darker rim";
  // The body is red with no green in it, so a high green channel can only come from the white
  // glyphs.
  int ink = 0;  // white glyphs of "mold star" on the band at 70% of the height
  for (float x = 420; x < 660; x += 1)
    for (float y = 860; y < 910; y += 2) ink += PixelAt({x, y}).g > 200;
  EXPECT_GT(ink, 20) << "the label";
  // With no label set, the text comes from the sprite's name, its hyphen turned into a space.
  EXPECT_EQ(ShapePainter::LabelOf(mold), "mold star");
  mold.label = "";
  EXPECT_EQ(ShapePainter::LabelOf(mold), "") << "an empty label draws none";
}

// For 33 the octave is 32 to 64 and an eighth of it is 4, giving 36; for 1080 it is 1024 to 2048
// and 128, giving 1152. Exact steps such as 256 stay as they are. Steps never get finer than 4, so
// 30 becomes 32, and the result is held between 4 and 4096.
TEST(PictureCacheSizes, DrawnSizesRoundUpToAnEighthOfTheirOctave) {
  const std::pair<float, int> cases[] = {{0.7f, 4},  {1, 4},     {30, 32},   {32, 32},     {33, 36},
                                         {100, 104}, {200, 208}, {256, 256}, {1080, 1152}, {9000, 4096}};
  for (auto [pixels, expected] : cases) EXPECT_EQ(PictureCache::RasterSize(pixels), expected) << pixels;
}

}  // namespace
