// Asset: the base of every loaded resource (data assets, sprites, clips, skeletons, controllers),
// and the link through which core code (scene and prefab loading) reaches the resource layer
// without depending on it: the resource layer registers one loader per asset type.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& name() const { return name_; }  // the file name without extension
  const std::string& path() const { return path_; }  // relative to the assets root, no extension
  void SetIdentity(std::string path, std::string name) {
    path_ = std::move(path);
    name_ = std::move(name);
  }

 private:
  std::string path_;
  std::string name_;
};

namespace AssetLink {
using Loader = std::function<Asset*(std::string_view path)>;
using JsonReader = std::function<std::optional<nlohmann::json>(std::string_view path)>;

// Registered by the resource layer for every asset type it can load.
void RegisterLoader(std::type_index type, Loader loader);
// The asset of a type at a path; nullptr when missing or when the type has no loader.
Asset* Load(std::type_index type, std::string_view path);
template <class T>
T* Load(std::string_view path) {
  return dynamic_cast<T*>(Load(std::type_index(typeid(T)), path));
}
bool HasLoader(std::type_index type);

// Reads a JSON document from the assets (scenes, prefabs); set by the resource layer.
void SetJsonReader(JsonReader reader);
std::optional<nlohmann::json> ReadJson(std::string_view path);

// Reads ahead, on other threads, the documents a document names, for as long as the returned
// object lives (null: nothing read ahead); set by the resource layer.
using Prefetcher = std::function<std::shared_ptr<void>(const nlohmann::json& doc)>;
void SetPrefetcher(Prefetcher prefetcher);
std::shared_ptr<void> Prefetch(const nlohmann::json& doc);
}  // namespace AssetLink

}  // namespace engine
