// SdlImageCodec: PNG decoding and compressed encoding, and SVG rasterising, with SDL_image,
// installed as the media layer's image hooks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/ImageCodec.h"

struct SDL_Surface;

namespace engine {

std::optional<DecodedImage> DecodePngWithSdl(const std::filesystem::path& file);
std::vector<uint8_t> EncodePngWithSdl(int width, int height, const std::vector<Color32>& topDown);
// An SVG picture rasterised at its own aspect, centred on a transparent width x height RGBA
// surface (the caller frees it); null with SDL's error set when the file cannot be read.
SDL_Surface* RasterisePicture(const std::string& file, int width, int height);
std::optional<DecodedImage> DecodeSvgWithSdl(const std::filesystem::path& file, int width, int height);
void InstallSdlImageCodec();

}  // namespace engine
