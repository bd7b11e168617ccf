// Gallery: the device's picture gallery, here the folder <data>/Pictures/<album>/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Gallery {
 public:
  using Result = std::function<void(bool success, const std::string& path)>;

  // Writes the image atomically and delivers (success, saved path) on the main thread at the
  // next frame. An album or file name that is empty or holds a path separator or ".." fails.
  static void SaveImageToGallery(const std::vector<uint8_t>& image, std::string_view album, std::string_view fileName,
                                 Result done);
  static std::filesystem::path AlbumFolder(std::string_view album);
};

}  // namespace engine
