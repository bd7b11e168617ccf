// ImageCodec: the hooks and the built-in PNG writer (stored deflate blocks, no compression).
#include "engine/media/ImageCodec.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine::ImageCodec {

namespace {

// Routes image decoding and encoding through one shared set of replaceable functions, and builds
// PNG files itself when no encoder is set. The built-in path turns the pixels into filtered rows,
// wraps them in a zlib stream of stored blocks, and frames the header, data and end as chunks with
// checksums. Without a decoder, the decode calls return nullopt.
struct Hooks {
  PngDecoder decoder;
  PngEncoder encoder;
  SvgDecoder svg;
};
Hooks& TheHooks() {
  static Hooks hooks;  // set once by the render layer at start-up
  return hooks;
}

// Returns the running value without the final inversion, which Chunk applies.
uint32_t Crc32(const uint8_t* data, std::size_t n, uint32_t crc = 0xFFFFFFFFu) {
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    // The mask 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
    // polynomial is applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return crc;
}

// Here a is 1 plus the sum of the bytes and b the sum of the successive values of a. For bytes 1,
// 2: a goes 2, 4 and b goes 2, 6, giving 0x00060004.
uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t v : data) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// Most significant byte first, as PNG and the zlib trailer need: 0x01020304 is written as 01 02 03
// 04.
void PutBE(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void Chunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& body) {
  PutBE(out, static_cast<uint32_t>(body.size()));
  // Taken after the length is written, because the checksum covers the type and body only.
  std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBE(out, ~Crc32(out.data() + start, out.size() - start));
}

std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z{0x78, 0x01};
  std::size_t pos = 0;
  // Runs at least once, so empty input still yields one final block of length 0. An input of 70000
  // bytes gives a block of 65535, the most its 16-bit length can hold, then a last one of 4465.
  do {
    std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
    bool last = pos + len == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<uint8_t>(len));
    z.push_back(static_cast<uint8_t>(len >> 8));
    // The length is followed by its complement, low byte first in both, as the stored block format
    // demands.
    z.push_back(static_cast<uint8_t>(~len));
    z.push_back(static_cast<uint8_t>(~len >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
    pos += len;
  } while (pos < raw.size());
  // The checksum is over the raw bytes, without the block headers.
  PutBE(z, Adler32(raw));
  return z;
}

}  // namespace

void SetPngDecoder(PngDecoder decoder) { TheHooks().decoder = std::move(decoder); }
void SetPngEncoder(PngEncoder encoder) { TheHooks().encoder = std::move(encoder); }
bool HasPngDecoder() { return static_cast<bool>(TheHooks().decoder); }
void SetSvgDecoder(SvgDecoder decoder) { TheHooks().svg = std::move(decoder); }
bool HasSvgDecoder() { return static_cast<bool>(TheHooks().svg); }

std::optional<DecodedImage> DecodeSvg(const std::filesystem::path& file, int width, int height) {
  if (!TheHooks().svg) return std::nullopt;
  return TheHooks().svg(file, width, height);
}

std::optional<DecodedImage> DecodePng(const std::filesystem::path& file) {
  if (!TheHooks().decoder) return std::nullopt;
  return TheHooks().decoder(file);
}

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& topDown) {
  if (TheHooks().encoder) return TheHooks().encoder(width, height, topDown);
  return EncodeStoredPng(width, height, topDown);
}

std::vector<uint8_t> EncodeStoredPng(int width, int height, const std::vector<Color32>& topDown) {
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBE(header, static_cast<uint32_t>(width));
  PutBE(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
  Chunk(out, "IHDR", header);
  std::vector<uint8_t> raw;
  // Each row takes one filter byte and four bytes per pixel: 2 x 2 pixels need 2 * (1 + 8) = 18.
  raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < width; ++x) {
      // The caller must supply at least width * height pixels; the count is not checked here.
      const Color32& c = topDown[static_cast<std::size_t>(y) * width + x];
      raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
    }
  }
  Chunk(out, "IDAT", StoredZlib(raw));
  Chunk(out, "IEND", {});
  return out;
}

}  // namespace engine::ImageCodec
