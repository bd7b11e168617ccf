// Image meshes (simple, preserved aspect, sliced, linear and radial fills) and text layout
// (wrapping, hard breaks, style runs, alignment) with a fixed-width measure.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ImageMesh.h"
#include "engine/render/TextLayout.h"

namespace {

using namespace engine;

// Checks the triangle lists from BuildImageMesh and the boxes from LayoutText against numbers
// worked out by hand. Mesh tests describe a shape, build its mesh and reduce the vertices to a
// covered area or an outline; layout tests pass runs through a measure of 10 units per character,
// so line breaks and offsets come out as round numbers. The area sum ignores winding and counts
// overlapping triangles twice, so a missing or doubled piece shows up. Mesh y grows upward, while
// layout y grows downward from the first line.
float Area(const std::vector<MeshVertex>& m) {
  float a = 0;
  for (std::size_t i = 0; i + 2 < m.size(); i += 3) {
    Vector2 p = m[i].position, q = m[i + 1].position, r = m[i + 2].position;
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

// The inverted start values are replaced by the first vertex. With an empty mesh they stay, and
// the result matches none of the expected rectangles.
Rect Bounds(const std::vector<MeshVertex>& m) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& v : m)
    x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y), x1 = std::max(x1, v.position.x),
    y1 = std::max(y1, v.position.y);
  return Rect::MinMax(x0, y0, x1, y1);
}

// Allows 0.001 on each component for rounding in the fill geometry; the sliced and aspect tests
// compare rectangles exactly instead.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// What the origin number means depends on the method: 1 is the right edge for Horizontal but the
// top for Vertical, 0 is the bottom for Radial360, and 2 is the top-right corner for Radial90.
ImageShape Filled(Image::FillMethod method, int origin, float amount, bool clockwise = true) {
  ImageShape s;
  s.type = Image::Type::Filled;
  s.fillMethod = method;
  s.fillOrigin = origin;
  s.fillAmount = amount;
  s.fillClockwise = clockwise;
  return s;
}

TEST(ImageMeshTest, FillsCoverTheExpectedShareOfASquare) {
  const Rect square{-50, -50, 100, 100};
  struct Case {
    const char* what;
    ImageShape shape;
    float share;
  };
  using M = Image::FillMethod;
  // A radial fill sweeps an angle, so its area equals the fill amount only at symmetric stops, and
  // the radial amounts are chosen there. An eighth of a turn from the bottom middle ends at a
  // corner: a triangle with legs of 50 and 50, area 1250, which is 0.125 of 10000.
  const Case cases[] = {
      {"horizontal 0.3", Filled(M::Horizontal, 0, 0.3f), 0.3f},
      {"vertical 0.6 from the top", Filled(M::Vertical, 1, 0.6f), 0.6f},
      {"radial 360, an eighth (edge to corner)", Filled(M::Radial360, 0, 0.125f), 0.125f},
      {"radial 360, a half", Filled(M::Radial360, 2, 0.5f, false), 0.5f},
      {"radial 360, three quarters", Filled(M::Radial360, 1, 0.75f), 0.75f},
      {"radial 180, a half (to the middle)", Filled(M::Radial180, 0, 0.5f), 0.5f},
      {"radial 90, a half (the diagonal)", Filled(M::Radial90, 3, 0.5f), 0.5f},
      {"radial 90 full", Filled(M::Radial90, 1, 1.0f), 1.0f},
      {"nothing", Filled(M::Radial360, 0, 0.0f), 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto mesh = BuildImageMesh(square, c.shape);
    EXPECT_NEAR(Area(mesh), c.share * 10000.0f, 1.0f);
    // Widened by 0.001 on every side, so vertices lying on the square's outline pass in spite of
    // rounding.
    const Rect slack{-50.001f, -50.001f, 100.002f, 100.002f};
    for (const auto& v : mesh) EXPECT_TRUE(slack.Contains(v.position));
  }
}

TEST(ImageMeshTest, FillOriginAndDirectionChooseWhichPartIsCovered) {
  const Rect r{0, 0, 100, 100};
  using M = Image::FillMethod;
  // Origin 1 starts at the right edge: a quarter of 100 is 25, so the strip runs from x = 75 to
  // 100.
  ExpectRect(Bounds(BuildImageMesh(r, Filled(M::Horizontal, 1, 0.25f))), {75, 0, 25, 100});
  // From the bottom: clockwise on screen reaches the left side first, counter-clockwise the right.
  ExpectRect(Bounds(BuildImageMesh(r, Filled(M::Radial360, 0, 0.25f, true))), {0, 0, 50, 50});
  // A quarter turn from the bottom middle ends at the middle of a side, so the outline is one 50 x
  // 50 quadrant.
  ExpectRect(Bounds(BuildImageMesh(r, Filled(M::Radial360, 0, 0.25f, false))), {50, 0, 50, 50});
  // A radial 90 fill pivots on its origin corner (top-right here).
  auto corner = BuildImageMesh(r, Filled(M::Radial90, 2, 0.3f));
  // The triangles form a fan, so the first vertex of each group of three is the pivot.
  for (std::size_t i = 0; i < corner.size(); i += 3) EXPECT_EQ(corner[i].position, (Vector2{100, 100}));
  // Texture coordinates follow the positions over the rectangle.
  for (const auto& v : corner) {
    EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-5f);
    EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-5f);
  }
}

TEST(ImageMeshTest, SlicedImagesKeepTheirBordersAndShrinkThemWhenTooSmall) {
  ImageShape s;
  s.type = Image::Type::Sliced;
  s.spriteSize = {40, 40};
  // Entries 0 and 2 are the horizontal borders, 1 and 3 the vertical ones.
  s.border[0] = 10, s.border[1] = 5, s.border[2] = 10, s.border[3] = 5;
  auto mesh = BuildImageMesh({0, 0, 300, 100}, s);
  // A 3 x 3 grid of pieces, two triangles each. This must be fatal, because the iterator range and
  // the index below rely on the size.
  ASSERT_EQ(mesh.size(), 9u * 6u);
  // The lower-left corner piece keeps the border's pixel size and the sprite's corner texels.
  EXPECT_EQ(Bounds({mesh.begin(), mesh.begin() + 6}), (Rect{0, 0, 10, 5}));
  // Vertex 2 is the piece's inner corner: 10/40 = 0.25 across and 5/40 = 0.125 up the sprite.
  EXPECT_EQ(mesh[2].uv, (Vector2{0.25f, 0.125f}));
  EXPECT_FLOAT_EQ(Area(mesh), 300.0f * 100.0f);

  s.fillCenter = false;
  // Without the centre, the hole is 300 - 2 * 10 = 280 wide and 100 - 2 * 5 = 90 high.
  EXPECT_FLOAT_EQ(Area(BuildImageMesh({0, 0, 300, 100}, s)), 300.0f * 100.0f - 280.0f * 90.0f);

  s.fillCenter = true;  // 10 wide: the 20 px of left and right borders halve
  auto small = BuildImageMesh({0, 0, 10, 100}, s);
  // The two axes shrink separately: the width scales by 10/20, giving 5, while the height of 100
  // has room for both 5 px borders, so they stay at 5.
  EXPECT_EQ(Bounds({small.begin(), small.begin() + 6}), (Rect{0, 0, 5, 5}));
}

TEST(ImageMeshTest, PreservedAspectCentresTheSpriteInsideTheRectangle) {
  ImageShape s;
  s.preserveAspect = true;
  s.spriteSize = {200, 100};
  // A 2:1 sprite is limited by the width here: 100 x 50, with (100 - 50) / 2 = 25 left below. In
  // the wider rectangle the height limits it: 200 x 100, with 100 left on either side.
  EXPECT_EQ(Bounds(BuildImageMesh({0, 0, 100, 100}, s)), (Rect{0, 25, 100, 50}));
  EXPECT_EQ(Bounds(BuildImageMesh({0, 0, 400, 100}, s)), (Rect{100, 0, 200, 100}));
}

// Every character is 10 units wide; a line is as high as its size.
TextExtent FixedWidth(const std::string& s, float size, bool) { return {10.0f * s.size(), size}; }

TextRun Styled(std::string text, float size = 20, Color color = Color::white()) {
  return {TextRun::Kind::Text, std::move(text), color, size, false};
}

TEST(TextLayoutTest, WordsWrapAtTheWidthAndHardBreaksStartLines) {
  TextLayoutOptions o{100, 200, Text::Alignment::TopLeft, true, 1.0f};
  auto placed =
      LayoutText({Styled("one two three"), {TextRun::Kind::LineBreak, "", Color::white(), 20, false}, Styled("four")},
                 o, FixedWidth);
  // The break run ends its line but yields no placed piece of its own.
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].run.text, "one two ");  // "three" would pass 100 units
  // The trailing space stays in the run and counts in the box: 8 characters make 80 units.
  EXPECT_EQ(placed[0].box, (Rect{0, 0, 80, 20}));
  EXPECT_EQ(placed[1].run.text, "three");
  EXPECT_EQ(placed[1].box, (Rect{0, 20, 50, 20}));
  EXPECT_EQ(placed[2].run.text, "four");
  // The break closes the line of "three", so "four" is on the third line with no blank line
  // between.
  EXPECT_EQ(placed[2].box.y, 40);

  o.wrap = false;
  auto single = LayoutText({Styled("one two three")}, o, FixedWidth);
  ASSERT_EQ(single.size(), 1u);
  // With wrapping off, the 130 units run past the 100 unit width and are not cut.
  EXPECT_EQ(single[0].box.width, 130);
}

TEST(TextLayoutTest, AlignmentMovesLinesInsideTheRectangle) {
  struct Case {
    Text::Alignment alignment;
    float x, y;
  };
  // "ab cd" is 50 wide and 30 high (size 20 at spacing 1.5) in a 200 x 100 rectangle.
  const Case cases[] = {{Text::Alignment::TopLeft, 0, 0},
                        {Text::Alignment::Center, 75, 35},
                        {Text::Alignment::Right, 150, 35},
                        {Text::Alignment::Bottom, 75, 70},
                        {Text::Alignment::BottomRight, 150, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    auto placed = LayoutText({Styled("ab cd")}, {200, 100, c.alignment, true, 1.5f}, FixedWidth);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_FLOAT_EQ(placed[0].box.x, c.x);
    // Comparing the lower edges works however much of the 30 unit line the box itself fills.
    // Bottom, for example, puts the line at 100 - 30 = 70 and its foot at 100.
    EXPECT_FLOAT_EQ(placed[0].box.y + placed[0].box.height, c.y + 30) << "the run sits on the line's foot";
  }
}

TEST(TextLayoutTest, StyledRunsStayApartAndShareTheLineOfTheLargest) {
  auto placed = LayoutText({Styled("big ", 40),
                            Styled("small", 20, Color::red()),
                            {TextRun::Kind::Sprite, "coin", Color::white(), 20, false}},
                           {300, 100, Text::Alignment::TopLeft, true, 1.0f}, FixedWidth);
  ASSERT_EQ(placed.size(), 3u);
  // The largest run sets the line height of 40. The smaller ones share its lower edge, so a 20
  // high box starts at y = 20.
  EXPECT_EQ(placed[0].box, (Rect{0, 0, 40, 40}));
  EXPECT_EQ(placed[1].box, (Rect{40, 20, 50, 20}));
  EXPECT_EQ(placed[1].run.color, Color::red());
  EXPECT_EQ(placed[2].run.kind, TextRun::Kind::Sprite);
  // A sprite takes a square of its size, not the measured width of its name, which would be 40. It
  // starts after the text, at 40 + 50 = 90.
  EXPECT_EQ(placed[2].box, (Rect{90, 20, 20, 20}));
}

}  // namespace
