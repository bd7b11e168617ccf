// SpriteSet: names folded once, sprites loaded through the resources at first lookup.
#include "engine/media/SpriteSet.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/media/Sprite.h"

namespace engine {

namespace {
// Finds sprites by the lower-cased last part of their asset path. SetPaths builds the name table,
// and Find loads a sprite through the resources on its first lookup, then answers from a cache.
std::string Folded(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
std::string_view LastPart(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
}  // namespace

void SpriteSet::SetPaths(std::vector<std::string> paths) {
  paths_ = std::move(paths);
  byName_.clear();
  loaded_.clear();
  // emplace keeps the first entry, so of "A/Star" and "B/star", both folded to "star", the first
  // listed wins.
  for (const std::string& p : paths_) byName_.emplace(Folded(LastPart(p)), p);
}

Sprite* SpriteSet::Find(std::string_view name) {
  std::string key = Folded(name);
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  auto path = byName_.find(key);
  if (path == byName_.end()) {
    // insert reports true only for a name not seen before, which limits the error to once per
    // name.
    if (reported_.insert(key).second) Log::Error("Sprite set '{}' has no sprite '{}'", this->path(), name);
    return nullptr;
  }
  Sprite* sprite = Resources::Load<Sprite>(path->second);
  if (!sprite) Log::Error("Sprite set '{}': the sprite '{}' cannot be loaded", this->path(), path->second);
  // A null result is cached too, so a sprite that failed is neither loaded nor logged again.
  loaded_.emplace(std::move(key), sprite);
  return sprite;
}

void from_json(const nlohmann::json& j, SpriteSet& set) {
  set.SetPaths(j.value("sprites", std::vector<std::string>()));
}

}  // namespace engine
