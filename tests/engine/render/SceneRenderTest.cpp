// Drawing the UI tree offscreen: images (plain, placeholder sprites, PNG sprites) and text at
// known rectangles written to a PNG, clipping by masks, canvas-group alpha, drawing order and
// fills, and screen captures of the drawn frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "RenderFixture.h"
#include "engine/device/Settings.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/ScreenCapture.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/render/SdlImageCodec.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using rendertest::AddImage;
using rendertest::AddRect;
using rendertest::Near;

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kYellow{255, 255, 0, 255};
constexpr Color32 kMagenta{255, 0, 255, 255};
constexpr Color32 kCyan{0, 255, 255, 255};

// Count reads through PixelAt, so it sees the frame of the last Redraw. A test has to call Redraw
// first: before that there are no pixels and the lookup throws.
class SceneRenderTest : public rendertest::RenderTest {
 protected:
  // A 2x2 PNG: blue and yellow on the top row, magenta and cyan below.
  std::filesystem::path WriteQuadrantPng() {
    auto file = harness.dataDir() / "quadrants.png";
    // Four different colours, so that a flip or a swap of rows and columns shows up in the probes.
    auto bytes = ImageCodec::EncodeStoredPng(2, 2, {kBlue, kYellow, kMagenta, kCyan});
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  // Counts pixels of the last frame inside a world rectangle that satisfy a predicate.
  template <class P>
  int Count(Rect world, P&& pred) const {
    // The upper bounds are exclusive: {90, 660, 900, 600} covers x 90 to 989 and y 660 to 1259.
    // The rectangle must lie on the screen, because an x past the right edge would read from the
    // neighbouring row.
    int n = 0;
    for (int y = static_cast<int>(world.y); y < static_cast<int>(world.yMax()); ++y)
      for (int x = static_cast<int>(world.x); x < static_cast<int>(world.xMax()); ++x)
        if (pred(PixelAt({static_cast<float>(x), static_cast<float>(y)}))) ++n;
    return n;
  }
  // The threshold leaves out the faint fringe of smoothed glyph edges against the black
  // background.
  static bool Lit(Color32 c) { return c.r > 100 || c.g > 100 || c.b > 100; }
};

TEST_F(SceneRenderTest, FixtureSceneWritesAPngWithImagesAndTextAtTheirRectangles) {
  AddImage(canvasObject, "Plain", {200, 100}, {200, 1700}, Color::red());

  Sprite leaf;  // a descriptor without a PNG: a rounded box in its colour on a darker lip
  leaf.SetIdentity("Sprites/Test/leaf", "leaf");
  // The image stretches this to 300 by 200; the probes below follow the image's rectangle, not the
  // sprite's own size.
  leaf.size = {64, 64};
  leaf.color = Color::green();
  AddImage(canvasObject, "Leaf", {300, 200}, {700, 1700}, Color::white())->SetSprite(&leaf);

  Sprite photo;  // a descriptor with a PNG beside it
  photo.SetIdentity("Sprites/Test/quadrants", "quadrants");
  photo.size = {2, 2};
  photo.pngPath = WriteQuadrantPng().string();
  AddImage(canvasObject, "Photo", {200, 200}, {300, 1200}, Color::white())->SetSprite(&photo);

  auto* text = AddRect(canvasObject, "Title", {800, 120}, {540, 600})->gameObject().AddComponent<Text>();
  text->SetText("Hello <color=#00FF00>green</color>");
  text->SetFontSize(80);
  text->SetColor(Color::white());
  text->SetAlignment(Text::Alignment::Center);

  auto file = harness.dataDir() / "shot.png";
  // No Redraw comes before this, so saving must draw the scene itself. The probes then read the
  // decoded file, which tests the encoding along with the drawing.
  ASSERT_TRUE(renderer->SavePng(file));
  auto png = DecodePngWithSdl(file);
  ASSERT_TRUE(png.has_value());
  // The lookup below has the width and height written into it and does no bounds check, so a wrong
  // size must stop the test here.
  ASSERT_EQ(png->width, 1080);
  ASSERT_EQ(png->height, 1920);
  // PNG rows run from the top and world y from the bottom: world (200, 1700) is column 200 of row
  // 219.
  auto at = [&](float x, float y) { return png->pixels[static_cast<std::size_t>(1919 - int(y)) * 1080 + int(x)]; };

  struct Probe {
    const char* what;
    Vector2 world;
    Color32 expected;
  };
  // The plain image spans x 100 to 300 and y 1650 to 1750, so the probes at 105 and 95 sit 5 units
  // either side of its square left edge. The placeholder spans 550 to 850 by 1600 to 1800; two
  // units inside its corners must still be black, as they are rounded. Each PNG pixel covers 100
  // units and is probed at its centre, where blending with its neighbours cannot matter. The lip's
  // 204 is 80% of 255.
  const Probe probes[] = {
      {"plain image", {200, 1700}, kRed},
      {"plain image, near its corner", {105, 1655}, kRed},
      {"left of the plain image", {95, 1700}, kBlack},
      {"placeholder colour", {700, 1700}, kGreen},
      {"placeholder's darker lip", {700, 1603}, {0, 204, 0, 255}},
      {"placeholder's rounded top-left corner", {552, 1798}, kBlack},
      {"placeholder's rounded bottom-right corner", {848, 1602}, kBlack},
      {"above the placeholder", {700, 1805}, kBlack},
      {"PNG top-left", {250, 1250}, kBlue},
      {"PNG top-right", {350, 1250}, kYellow},
      {"PNG bottom-left", {250, 1150}, kMagenta},
      {"PNG bottom-right", {350, 1150}, kCyan},
      {"outside everything", {900, 1000}, kBlack},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(at(p.world.x, p.world.y), p.expected)) << p.what;

  // No name on the placeholder unless asked for; then a small one in its top-left corner, in
  // black on a light colour, leaving the middle (where captions go) clear.
  auto ink = [](Color32 c) { return c.g < 200; };
  // Saving the PNG left nothing for Count to read, so a frame is drawn here. Ink means green below
  // 200: the box has 255 and even its lip 204, so only dark glyphs are counted.
  Redraw();
  EXPECT_EQ(Count({580, 1620, 240, 160}, ink), 0) << "no placeholder name by default";
  // The setting takes effect at the next drawing, hence the Redraw before counting again.
  Settings::Patch({{"debug", {{"placeholderNames", true}}}});
  Redraw();
  EXPECT_GT(Count({555, 1755, 120, 40}, ink), 20) << "placeholder name in the corner";
  // This rectangle is 40 units lower than the one used before the names were switched on: it stops
  // at y 1740, beneath the corner name's strip, which starts at 1755.
  EXPECT_EQ(Count({580, 1620, 240, 120}, ink), 0) << "the middle stays clear";
  // The text is inside its rectangle: white glyphs and green ones, nothing around it.
  const Rect textRect{140, 540, 800, 120};
  // White needs all three channels high, while the green run below needs red and blue low, so
  // neither run can be counted as the other.
  EXPECT_GT(Count(textRect, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 200) << "white run";
  EXPECT_GT(Count(textRect, [](Color32 c) { return c.g > 200 && c.r < 60 && c.b < 60; }), 200) << "green run";
  EXPECT_EQ(Count({140, 420, 800, 120}, Lit), 0) << "below the text";
  EXPECT_EQ(Count({140, 660, 800, 120}, Lit), 0) << "above the text";
}

TEST_F(SceneRenderTest, TextAlignmentPlacesGlyphsInTheMatchingPartOfTheRectangle) {
  auto* text = AddRect(canvasObject, "Label", {900, 600}, {540, 960})->gameObject().AddComponent<Text>();
  text->SetText("Ab");
  text->SetFontSize(60);
  struct Case {
    Text::Alignment alignment;
    Rect litPart;  // a third of the rectangle, in world space
  };
  // The label spans x 90 to 990 and y 660 to 1260, so each part is one cell of a three by three
  // grid: 300 wide and 200 high.
  const Case cases[] = {
      {Text::Alignment::TopLeft, {90, 1060, 300, 200}},
      {Text::Alignment::Center, {390, 860, 300, 200}},
      {Text::Alignment::BottomRight, {690, 660, 300, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    text->SetAlignment(c.alignment);
    Redraw();
    int inside = Count(c.litPart, Lit);
    int all = Count({90, 660, 900, 600}, Lit);
    // Without this lower limit, a text that drew nothing would satisfy the equality below with
    // zero on both sides.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(inside, all) << "every glyph pixel is in the aligned part";
  }
}

TEST_F(SceneRenderTest, MasksClipChildrenToTheirRectangle) {
  // The mask covers y 860 to 1060 and its child y 660 to 1260. The probe at y 1150 lies within the
  // child but outside the mask, so black there can only be the result of clipping.
  auto* rectMask = AddRect(canvasObject, "RectMask", {200, 200}, {300, 960});
  rectMask->gameObject().AddComponent<RectMask2D>();
  AddImage(&rectMask->gameObject(), "Inside", {600, 600}, {300, 960}, Color::blue());

  auto* mask = AddImage(canvasObject, "Mask", {200, 200}, {800, 960}, Color::red());
  // The mask's own image still defines the clip but is not painted, so its red must not appear.
  mask->gameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
  AddImage(&mask->gameObject(), "Inside", {600, 600}, {800, 960}, Color::green());

  Redraw();
  EXPECT_TRUE(Near(PixelAt({300, 960}), kBlue)) << "child inside the rect mask";
  EXPECT_TRUE(Near(PixelAt({300, 1150}), kBlack)) << "child outside the rect mask";
  EXPECT_TRUE(Near(PixelAt({800, 960}), kGreen)) << "child inside the mask (mask graphic hidden)";
  EXPECT_TRUE(Near(PixelAt({800, 770}), kBlack)) << "child outside the mask";

  mask->gameObject().GetComponent<Mask>()->SetShowMaskGraphic(true);
  // Added last, so it is drawn after both masks; it would vanish if their clip were still in force
  // once their subtrees were done.
  AddImage(canvasObject, "After", {50, 50}, {1000, 1800}, Color::white());  // drawn after the masks: unclipped
  Redraw();
  EXPECT_TRUE(Near(PixelAt({800, 960}), kGreen)) << "the child covers the shown mask graphic";
  EXPECT_TRUE(Near(PixelAt({1000, 1800}), {255, 255, 255, 255})) << "a later sibling is not clipped";
}

// Alpha multiplies down the tree, and white over black turns the product into a grey level: 0.5 x
// 0.5 x 255 is about 64. The outer group's own image must follow its alpha alone, and an outer
// alpha of 0 hides the inner image whatever the inner alpha is.
TEST_F(SceneRenderTest, CanvasGroupAlphaBlendsTheWholeSubtree) {
  auto* outer = AddRect(canvasObject, "Outer", {1080, 1920}, {540, 960});
  auto* group = outer->gameObject().AddComponent<CanvasGroup>();
  AddImage(&outer->gameObject(), "White", {200, 200}, {300, 960}, Color::white());
  auto* inner = AddRect(&outer->gameObject(), "Inner", {200, 200}, {800, 960});
  auto* innerGroup = inner->gameObject().AddComponent<CanvasGroup>();
  AddImage(&inner->gameObject(), "White", {200, 200}, {800, 960}, Color::white());

  struct Case {
    float outer, inner;
    int expectOuter, expectInner;
  };
  const Case cases[] = {{1, 1, 255, 255}, {0.5f, 1, 128, 128}, {0.5f, 0.5f, 128, 64}, {0, 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.outer << " x " << c.inner);
    group->SetAlpha(c.outer);
    innerGroup->SetAlpha(c.inner);
    Redraw();
    Color32 g1{uint8_t(c.expectOuter), uint8_t(c.expectOuter), uint8_t(c.expectOuter), 255};
    Color32 g2{uint8_t(c.expectInner), uint8_t(c.expectInner), uint8_t(c.expectInner), 255};
    // The wider tolerance allows for rounding, since half of 255 is not a whole number.
    EXPECT_TRUE(Near(PixelAt({300, 960}), g1, 4));
    EXPECT_TRUE(Near(PixelAt({800, 960}), g2, 4));
  }
}

TEST_F(SceneRenderTest, SortingOrderThenHierarchyDecidesWhatIsOnTop) {
  // Enabled after the fixture's canvas, but sorted below it.
  auto* lowObject = GameObject::Create<RectTransform>("Low");
  // A second root canvas, not a child of the fixture's, so the two are ordered against each other
  // by sorting order and not by hierarchy.
  auto* low = lowObject->AddComponent<Canvas>();
  low->SetSortingOrder(-1);
  AddImage(lowObject, "Below", {300, 300}, {540, 960}, Color::red());
  AddImage(canvasObject, "First", {300, 300}, {540, 960}, Color::green());
  AddImage(canvasObject, "Second", {100, 100}, {540, 960}, Color::blue());

  Redraw();
  EXPECT_TRUE(Near(PixelAt({540, 960}), kBlue)) << "the later sibling is drawn over the earlier one";
  // At x 420 the small blue square, which spans 490 to 590, is out of the way, so this compares
  // just the green and red squares.
  EXPECT_TRUE(Near(PixelAt({420, 960}), kGreen)) << "the higher canvas is drawn over the lower one";

  low->SetSortingOrder(1);
  Redraw();
  EXPECT_TRUE(Near(PixelAt({540, 960}), kRed)) << "sorted above now";

  // A nested canvas with its own sorting leaves its parent's drawing order.
  low->SetSortingOrder(-1);
  // As the last child of the fixture's canvas, this would cover everything if it followed the
  // hierarchy. The override makes its own order count, and -5 puts it below the low canvas at -1.
  auto* nested = AddRect(canvasObject, "Nested", {1080, 1920}, {540, 960});
  auto* nestedCanvas = nested->gameObject().AddComponent<Canvas>();
  nestedCanvas->SetOverrideSorting(true);
  nestedCanvas->SetSortingOrder(-5);
  AddImage(&nested->gameObject(), "Beneath", {600, 600}, {540, 960}, Color::white());
  Redraw();
  EXPECT_TRUE(Near(PixelAt({540, 960}), kBlue)) << "the nested canvas sorts below everything";
  // The white square reaches from x 240 to 840 and the others only from 390 to 690, so here it
  // shows uncovered. This proves that it is drawn at all and not merely hidden.
  EXPECT_TRUE(Near(PixelAt({300, 960}), {255, 255, 255, 255}));
}

TEST_F(SceneRenderTest, FilledAndSlicedImagesCoverTheirParts) {
  auto* bar = AddImage(canvasObject, "Bar", {400, 100}, {540, 1500}, Color::green());
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(Image::FillMethod::Horizontal);
  // The bar spans x 340 to 740, so a quarter is 100 units: 340 to 440 from the left, and 640 to
  // 740 once the origin is moved to the right.
  bar->SetFillAmount(0.25f);
  auto* dial = AddImage(canvasObject, "Dial", {400, 400}, {540, 800}, Color::red());
  dial->SetType(Image::Type::Filled);
  dial->SetFillMethod(Image::FillMethod::Radial360);
  dial->SetFillOrigin(0);  // from the bottom, clockwise: the lower-left quarter first
  dial->SetFillAmount(0.25f);

  Redraw();
  EXPECT_TRUE(Near(PixelAt({360, 1500}), kGreen)) << "filled quarter of the bar";
  EXPECT_TRUE(Near(PixelAt({500, 1500}), kBlack)) << "unfilled part of the bar";
  EXPECT_TRUE(Near(PixelAt({440, 700}), kRed)) << "lower-left quarter of the dial";
  // The four dial probes lie 100 units from the centre along both axes, one in the middle of each
  // quarter, away from the edges of the fill.
  for (Vector2 p : {Vector2{640, 700}, Vector2{640, 900}, Vector2{440, 900}})
    EXPECT_TRUE(Near(PixelAt(p), kBlack)) << "other quarters of the dial " << p.x << "," << p.y;

  bar->SetFillOrigin(1);  // from the right
  Redraw();
  EXPECT_TRUE(Near(PixelAt({720, 1500}), kGreen));
  EXPECT_TRUE(Near(PixelAt({360, 1500}), kBlack));
}

TEST_F(SceneRenderTest, ScreenCaptureReadsTheDrawnFrameBottomRowFirst) {
  AddImage(canvasObject, "Corner", {100, 100}, {50, 50}, Color::red());  // lower-left corner
  // Captures go through the runtime, so the renderer is attached to it and the frame comes from
  // the harness instead of Redraw.
  renderer->Attach(harness.runtime());
  harness.Frame();
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_EQ(shot->width(), 1080);
  ASSERT_EQ(shot->height(), 1920);
  // The red square is in the lower-left corner, so row 10 must be red and row 1900 black; a
  // capture with its top row first would swap them.
  EXPECT_TRUE(Near(shot->GetPixel32(10, 10), kRed));
  EXPECT_TRUE(Near(shot->GetPixel32(10, 1900), kBlack));

  renderer->Detach();  // back to the blank capture of a headless run
  AddImage(canvasObject, "Top", {100, 100}, {50, 1870}, Color::red());
  harness.Frame();
  // The red corner image is still in the scene, so black at this point shows that the capture no
  // longer comes from the renderer.
  EXPECT_TRUE(Near(ScreenCapture::CaptureScreenshotAsTexture()->GetPixel32(10, 10), kBlack));
}

TEST_F(SceneRenderTest, RunTimeTexturesAreDrawnAndReuploadedWhenAppliedAndPlaceholderCopiesStayPlaceholders) {
  auto texture = std::make_shared<Texture2D>(4, 4, Color32{255, 0, 0, 255});
  auto sprite = Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
  AddImage(canvasObject, "Painted", {200, 200}, {540, 960}, Color::white())->SetSprite(sprite.get());
  Redraw();
  EXPECT_TRUE(Near(PixelAt({540, 960}), kRed));

  // The same texture, sprite and image are kept, so blue can appear only if Apply makes the
  // renderer replace the pixels it has already uploaded.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color::blue());
  texture->Apply();
  Redraw();
  EXPECT_TRUE(Near(PixelAt({540, 960}), kBlue));
  // The image spans x 440 to 640 and y 860 to 1060, so this is two units inside its top-left
  // corner, where a placeholder would be rounded away.
  EXPECT_TRUE(Near(PixelAt({442, 1058}), kBlue)) << "real pixels keep their square corners";

  // A texture that stands for placeholder art (a run-time copy of one) is drawn as a placeholder.
  auto copy = std::make_shared<Texture2D>(4, 4, Color32{0, 255, 0, 255});
  // The flag alone makes the difference: the pixels are real, like those of the first texture, yet
  // the probe two units inside this image's corner, at (202, 498), must be black.
  copy->SetPlaceholder(true);
  auto copySprite = Sprite::Create(copy, {0, 0, 4, 4}, {0.5f, 0.5f});
  AddImage(canvasObject, "Copy", {200, 200}, {300, 400}, Color::white())->SetSprite(copySprite.get());
  Redraw();
  EXPECT_TRUE(Near(PixelAt({300, 400}), kGreen));
  EXPECT_TRUE(Near(PixelAt({202, 498}), kBlack)) << "rounded corner";
}

}  // namespace
