// Textures, sprites' readable pixels, the PNG writer and decoder hook, screen capture and the
// gallery folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/media/Gallery.h"
#include "engine/media/ImageCodec.h"
#include "engine/media/ScreenCapture.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;

// Joins four bytes, highest first, the order PNG uses for lengths, sizes and CRCs. The caller must
// make sure that at + 3 is inside the vector.
uint32_t BE(const std::vector<uint8_t>& b, std::size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The reflected CRC-32 of PNG chunks, computed independently of the writer.
uint32_t ReferenceCrc(const uint8_t* p, std::size_t n) {
  // Holds the CRC step for each byte value. It is built bit by bit on the first call and reused
  // after that.
  static uint32_t table[256];
  static bool made = false;
  if (!made) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    made = true;
  }
  // PNG's CRC starts from all ones and is inverted at the end; without either step the result
  // would not match the chunk's.
  uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Reads a PNG whose image data is stored (uncompressed) deflate: checks every chunk's CRC and
// returns the RGBA rows, top first, without filter bytes.
DecodedImage ReadStoredPng(const std::vector<uint8_t>& png) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(std::memcmp(png.data(), sig, 8), 0);
  DecodedImage img;
  std::vector<uint8_t> zlib;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so the next one starts
  // 12 + len further on. The CRC covers type and data but not the length, hence the start at + 4
  // and the count len + 4.
  for (std::size_t at = 8; at < png.size();) {
    uint32_t len = BE(png, at);
    std::string type(png.begin() + at + 4, png.begin() + at + 8);
    EXPECT_EQ(BE(png, at + 8 + len), ReferenceCrc(png.data() + at + 4, len + 4)) << type;
    if (type == "IHDR") {
      img.width = static_cast<int>(BE(png, at + 8));
      img.height = static_cast<int>(BE(png, at + 12));
      EXPECT_EQ(png[at + 16], 8);  // bit depth
      EXPECT_EQ(png[at + 17], 6);  // RGBA
    }
    // The compressed stream may be split over several IDAT chunks at any byte, so it is joined
    // before it is read.
    if (type == "IDAT") zlib.insert(zlib.end(), png.begin() + at + 8, png.begin() + at + 8 + len);
    at += 12 + len;
  }
  std::vector<uint8_t> raw;
  // Skips the 2-byte zlib header. Each stored block has 5 bytes in front of its data: a byte whose
  // lowest bit marks the last block, then the length and its complement, both low byte first. The
  // loop bound leaves out the 4-byte checksum at the end, which is not compared here.
  for (std::size_t at = 2; at + 4 < zlib.size();) {
    bool last = zlib[at] & 1;
    std::size_t n = zlib[at + 1] | zlib[at + 2] << 8;
    EXPECT_EQ(n ^ 0xFFFF, static_cast<std::size_t>(zlib[at + 3] | zlib[at + 4] << 8));
    raw.insert(raw.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + n);
    at += 5 + n;
    if (last) break;
  }
  // A row is one filter byte and four bytes per pixel, so a 3 x 2 image has rows of 13 bytes, 26
  // in all. Filter 0 means the bytes are the pixels themselves; any other would have to be undone
  // first.
  std::size_t stride = 1 + 4 * static_cast<std::size_t>(img.width);
  EXPECT_EQ(raw.size(), stride * img.height);
  for (int y = 0; y < img.height; ++y) {
    EXPECT_EQ(raw[y * stride], 0);
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = &raw[y * stride + 1 + 4 * x];
      img.pixels.push_back({p[0], p[1], p[2], p[3]});
    }
  }
  return img;
}

TEST(Texture2D, PixelsAreAddressedFromTheBottomAndClampedAtTheEdges) {
  Texture2D t(4, 2);
  t.SetPixel(0, 0, Color::red());
  // An alpha of 0.1 is 25.5 of 255 and rounds up to the 26 expected below.
  t.SetPixel(3, 1, Color{0, 0, 1, 0.1f});
  t.SetPixel(9, 9, Color::green());  // outside: ignored
  EXPECT_EQ(t.GetPixel(0, 0), Color::red());
  // Reads outside take the nearest edge pixel, so (-5, -5) reads (0, 0) and (7, 7) reads (3, 1),
  // whereas a write outside is dropped.
  EXPECT_EQ(t.GetPixel(-5, -5), Color::red());
  EXPECT_EQ(t.GetPixel32(7, 7), (Color32{0, 0, 255, 26}));
  EXPECT_EQ(t.GetPixels32().size(), 8u);
  // The arguments are x, y, width and height. Row 1 is the upper one here, so its last pixel is
  // the one set at (3, 1).
  auto row = t.GetPixels(0, 1, 4, 1);
  EXPECT_EQ(row[3].ToColor32(), (Color32{0, 0, 255, 26}));
  EXPECT_EQ(t.TopDownPixels().front(), (Color32{0, 0, 0, 0}));  // top-left
  EXPECT_EQ(t.TopDownPixels()[4], (Color32{255, 0, 0, 255}));   // bottom-left
  int v = t.version();
  t.Apply();
  EXPECT_EQ(t.version(), v + 1);
  // The vector must hold exactly width * height pixels: 3 are refused where 8 are needed.
  EXPECT_THROW(t.SetPixels32(std::vector<Color32>(3)), std::invalid_argument);
}

TEST(Texture2D, DeferredPixelsAreMadeOnceAtTheFirstReadOrWrite) {
  int made = 0;
  // Makes a 2 x 3 texture whose maker supplies count pixels, so 6 fits and 5 does not. The maker's
  // return value says whether the pixels are only a placeholder.
  auto deferred = [&made](std::size_t count, bool placeholder) {
    return Texture2D::Deferred(2, 3, [&made, count, placeholder](std::vector<Color32>& pixels) {
      ++made;
      pixels.assign(count, Color32{10, 20, 30, 255});
      return placeholder;
    });
  };
  auto t = deferred(6, true);
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(t->height(), 3);
  EXPECT_EQ(made, 0) << "the size is known without the pixels";
  EXPECT_TRUE(t->placeholder());
  // Asking for the flag and then for a pixel runs the maker once, not twice.
  EXPECT_EQ(t->GetPixel32(1, 2), (Color32{10, 20, 30, 255}));
  EXPECT_EQ(made, 1);

  auto written = deferred(6, true);
  written->SetPixel(0, 0, Color::white());  // a write keeps the other made pixels
  EXPECT_EQ(written->GetPixel32(1, 0), (Color32{10, 20, 30, 255}));
  // Once written to, the texture no longer counts as a placeholder, although its maker said it
  // was.
  EXPECT_FALSE(written->placeholder());
  auto replaced = deferred(6, false);
  replaced->SetPixels32(std::vector<Color32>(6, Color32{1, 1, 1, 1}));  // replaced: never made
  EXPECT_EQ(replaced->TopDownPixels(), std::vector<Color32>(6, Color32{1, 1, 1, 1}));
  // The two runs are those of t and written; replacing all pixels left the third maker unused.
  EXPECT_EQ(made, 2);

  auto wrong = deferred(5, true);  // the maker's count is not the size: clear, not a placeholder
  EXPECT_EQ(wrong->GetPixels32(), std::vector<Color32>(6, Color32{0, 0, 0, 0}));
  EXPECT_FALSE(wrong->placeholder());
}

TEST(Texture2D, EncodesAPngThatReadsBackToTheSamePixels) {
  Texture2D small(3, 2);
  // The marks sit in opposite corners, so rows or columns written in the wrong order would show up
  // in the comparison.
  small.SetPixel(0, 0, Color::red());
  small.SetPixel(2, 1, Color{0, 1, 0, 0.5f});
  DecodedImage back = ReadStoredPng(small.EncodeToPNG());
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, small.TopDownPixels());

  // A stored block gives its length in 16 bits, at most 65535 bytes, so 100 rows of 801 bytes
  // cannot fit in one.
  Texture2D big(200, 100, {1, 2, 3, 4});  // 80 100 bytes of rows: two stored blocks
  EXPECT_EQ(ReadStoredPng(big.EncodeToPNG()).pixels, big.TopDownPixels());
}

TEST(Sprite, ReadsItsDescriptorAndMakesPixelsFromItsColourOrThePng) {
  engine::testing::Harness harness;
  Sprite sprite =
      nlohmann::json::parse(R"({"size": [8, 4], "pivot": [0.5, 0], "border": [1, 2, 3, 4], "color": "#FF000080"})")
          .get<Sprite>();
  EXPECT_EQ(sprite.rectSize(), (Vector2{8, 4}));
  // The pivot is a fraction of the size: 0.5 of 8 is 4, and 0 of 4 is 0.
  EXPECT_EQ(sprite.pivotPixels(), (Vector2{4, 0}));
  EXPECT_EQ(sprite.border.top, 4.0f);
  auto tex = sprite.texture();
  EXPECT_EQ(tex->width(), 8);
  EXPECT_EQ(tex->GetPixel32(7, 3), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(sprite.texture(), tex);  // made once

  // The hook answers for one file name only; nullopt tells the codec that the picture cannot be
  // decoded.
  ImageCodec::SetPngDecoder([](const std::filesystem::path& p) -> std::optional<DecodedImage> {
    if (p.filename() != "art.png") return std::nullopt;
    return DecodedImage{2, 1, {{1, 1, 1, 255}, {9, 9, 9, 255}}};
  });
  Sprite art;
  art.pngPath = "/x/art.png";
  EXPECT_EQ(art.texture()->GetPixel32(1, 0), (Color32{9, 9, 9, 255}));
  Sprite broken;
  broken.pngPath = "/x/other.png";
  broken.size = {2, 2};
  // When decoding fails, the sprite still gives a texture of the size in its descriptor, and a
  // warning is logged.
  EXPECT_EQ(broken.texture()->width(), 2);
  EXPECT_TRUE(harness.log().ContainsSubstring(LogLevel::Warning, "cannot decode"));
  // Takes the test's decoder away again so that it cannot answer for later tests.
  ImageCodec::SetPngDecoder({});

  // A region shares the whole texture and only records which part it shows: the pointer is the
  // same, and the rect gives its 4 x 2 size.
  auto region = Sprite::Create(tex, Rect{2, 1, 4, 2}, {0.5f, 0.5f});
  EXPECT_EQ(region->texture(), tex);
  EXPECT_EQ(region->textureRect(), (Rect{2, 1, 4, 2}));
  EXPECT_EQ(region->rectSize(), (Vector2{4, 2}));
}

// 5 x 5 differs from the blank 1080 x 1920 screen, so the size tells which of the two answered.
struct FixedCapture : ScreenCaptureSource {
  std::shared_ptr<Texture2D> Capture() override { return std::make_shared<Texture2D>(5, 5); }
};

TEST(ScreenCapture, BlankLogicalScreenWithoutASourceElseTheSources) {
  engine::testing::Harness harness;
  auto blank = ScreenCapture::CaptureScreenshotAsTexture();
  EXPECT_EQ(blank->width(), 1080);
  EXPECT_EQ(blank->height(), 1920);
  ScreenCapture::SetSource(std::make_unique<FixedCapture>());
  EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture()->width(), 5);
}

TEST(Gallery, SavesUnderTheAlbumAndReportsOnTheMainThreadNextFrame) {
  engine::testing::Harness harness;
  std::vector<uint8_t> png = Texture2D(2, 2).EncodeToPNG();
  std::vector<std::pair<bool, std::string>> results;
  // Runs in a later frame and refers to results, which must therefore still exist then.
  auto record = [&](bool ok, const std::string& path) { results.emplace_back(ok, path); };
  Gallery::SaveImageToGallery(png, "Quimbel", "live_1.png", record);
  // This name would leave the album folder, so it is refused with false and an empty path. The
  // last check looks at the spot where the file would have landed.
  Gallery::SaveImageToGallery(png, "Quimbel", "../escape.png", record);
  Gallery::SaveImageToGallery(png, "", "x.png", record);
  // Nothing is reported inside the calls, not even a refusal. All three reports come with the next
  // frame, in the order of the calls.
  EXPECT_TRUE(results.empty());
  harness.Frame();
  ASSERT_EQ(results.size(), 3u);
  auto expected = harness.dataDir() / "Pictures" / "Quimbel" / "live_1.png";
  EXPECT_EQ(results[0], std::make_pair(true, expected.string()));
  std::ifstream in(expected, std::ios::binary);
  std::vector<uint8_t> onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(onDisk, png);
  EXPECT_EQ(results[1], std::make_pair(false, std::string()));
  EXPECT_FALSE(results[2].first);
  EXPECT_FALSE(std::filesystem::exists(harness.dataDir() / "Pictures" / "escape.png"));
}

}  // namespace
