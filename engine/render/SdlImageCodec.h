// SdlImageCodec: PNG decoding and compressed encoding with SDL_image, installed as the media
// layer's image hooks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/media/ImageCodec.h"

namespace engine {

std::optional<DecodedImage> DecodePngWithSdl(const std::filesystem::path& file);
std::vector<uint8_t> EncodePngWithSdl(int width, int height, const std::vector<Color32>& topDown);
void InstallSdlImageCodec();

}  // namespace engine
