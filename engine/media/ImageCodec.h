// ImageCodec: PNG in and out, and SVG pictures rasterised at a size. Decoding goes through hooks
// that the render layer sets (it has an image library); encoding uses that layer's hook when
// set, else a built-in writer of uncompressed PNG files that any viewer reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  // top row first
};

namespace ImageCodec {
using PngDecoder = std::function<std::optional<DecodedImage>(const std::filesystem::path&)>;
using PngEncoder = std::function<std::vector<uint8_t>(int width, int height, const std::vector<Color32>& topDown)>;
// A picture rasterised to exactly width x height pixels, centred at its own aspect.
using SvgDecoder = std::function<std::optional<DecodedImage>(const std::filesystem::path&, int width, int height)>;

void SetPngDecoder(PngDecoder decoder);  // empty: none
void SetPngEncoder(PngEncoder encoder);  // empty: the built-in writer
bool HasPngDecoder();
void SetSvgDecoder(SvgDecoder decoder);  // empty: none
bool HasSvgDecoder();
std::optional<DecodedImage> DecodeSvg(const std::filesystem::path& file, int width, int height);  // nullopt without one
std::optional<DecodedImage> DecodePng(const std::filesystem::path& file);  // nullopt without a decoder
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<Color32>& topDown);
std::vector<uint8_t> EncodeStoredPng(int width, int height, const std::vector<Color32>& topDown);
}  // namespace ImageCodec

}  // namespace engine
