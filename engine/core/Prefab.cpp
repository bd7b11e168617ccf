/*
 * Loads prefab documents by asset path and keeps them in a cache that owns them, so repeated loads
 * of a path return the same pointer.
 */
#include "engine/core/Prefab.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/RunLocal.h"

namespace engine {
namespace {
using Cache = std::unordered_map<std::string, std::unique_ptr<Prefab>>;
}

Prefab* Prefab::Load(std::string_view path) {
  Cache& cache = RunLocal<Cache>();
  std::string key(path);
  if (auto it = cache.find(key); it != cache.end()) return it->second.get();
  std::optional<nlohmann::json> doc = AssetLink::ReadJson(path);
  // A failed read is not cached, so a later Load tries again.
  if (!doc) return nullptr;
  auto prefab = std::make_unique<Prefab>();
  prefab->document_ = std::move(*doc);
  // The name is the last path segment: "Prefabs/Enemy" gives "Enemy".
  auto slash = key.rfind('/');
  prefab->SetIdentity(key, slash == std::string::npos ? key : key.substr(slash + 1));
  return cache.emplace(key, std::move(prefab)).first->second.get();
}

void Prefab::RegisterLoader() {
  AssetLink::RegisterLoader(typeid(Prefab), [](std::string_view path) -> Asset* { return Load(path); });
}

}  // namespace engine
