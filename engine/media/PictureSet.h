// PictureSet: the game's vector pictures, "Pictures/<name>.svg" under the assets root, which
// sprite descriptors and skeleton attachments name by "picture". Names match case-insensitively
// like every asset path.
#pragma once

#include <string>
#include <string_view>

namespace engine::PictureSet {

inline constexpr std::string_view kFolder = "Pictures";

// The file of a picture; a name the set lacks gives the path it would have, so that drawing it
// reports the missing file by name. Empty for an empty name.
std::string Path(std::string_view name);

}  // namespace engine::PictureSet
