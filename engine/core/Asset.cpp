/*
 * Keeps one process-wide registry of hooks: a loader per asset type, a JSON reader and a
 * prefetcher. The setters replace a hook under the mutex. The calls that run a hook copy it under
 * the lock and invoke it after release.
 */
#include "engine/core/Asset.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace engine::AssetLink {
namespace {
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::type_index, Loader> loaders;
  JsonReader reader;
  Prefetcher prefetcher;
};
// A function-local static is built on first use, so registering during static initialisation works
// whatever the order of the source files.
Registry& R() {
  static Registry r;
  return r;
}
}  // namespace

void RegisterLoader(std::type_index type, Loader loader) {
  std::lock_guard lock(R().mutex);
  R().loaders[type] = std::move(loader);
}

Asset* Load(std::type_index type, std::string_view path) {
  Loader loader;
  {
    std::lock_guard lock(R().mutex);
    auto it = R().loaders.find(type);
    if (it == R().loaders.end()) return nullptr;
    // The mutex is not recursive: a loader that loads another asset would deadlock if it ran under
    // the lock.
    loader = it->second;
  }
  return loader(path);
}

bool HasLoader(std::type_index type) {
  std::lock_guard lock(R().mutex);
  return R().loaders.count(type) != 0;
}

void SetJsonReader(JsonReader reader) {
  std::lock_guard lock(R().mutex);
  R().reader = std::move(reader);
}

std::optional<nlohmann::json> ReadJson(std::string_view path) {
  JsonReader reader;
  {
    std::lock_guard lock(R().mutex);
    reader = R().reader;
  }
  // Calling an empty std::function would throw, so an unset reader gives nullopt instead.
  if (!reader) return std::nullopt;
  return reader(path);
}

void SetPrefetcher(Prefetcher prefetcher) {
  std::lock_guard lock(R().mutex);
  R().prefetcher = std::move(prefetcher);
}

std::shared_ptr<void> Prefetch(const nlohmann::json& doc) {
  Prefetcher prefetcher;
  {
    std::lock_guard lock(R().mutex);
    prefetcher = R().prefetcher;
  }
  return prefetcher ? prefetcher(doc) : nullptr;
}

}  // namespace engine::AssetLink
