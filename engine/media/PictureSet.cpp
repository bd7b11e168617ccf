// PictureSet: picture names to files through the asset index.
#include "engine/media/PictureSet.h"

#include "engine/io/AssetIndex.h"
#include "engine/io/Resources.h"

namespace engine::PictureSet {

std::string Path(std::string_view name) {
  if (name.empty()) return {};
  const std::string request = std::string(kFolder) + "/" + std::string(name);
  if (const AssetSource* source = Resources::Index().Find(request))
    if (const auto* svg = source->File(".svg")) return svg->string();
  return (Resources::Root() / (request + ".svg")).lexically_normal().string();
}

}  // namespace engine::PictureSet
