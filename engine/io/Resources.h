// Resources: the game's assets under the assets root, loaded by path without extension.
// Names match case-insensitively; one object per asset and type for the run (the same pointer
// from Load and LoadAll); a missing asset is nullptr; paths never leave the root. The kind of an
// asset comes from the requested type, registered once per type. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/io/AssetIndex.h"
#include "engine/io/JsonFile.h"
#include "engine/io/TextAsset.h"

namespace engine {

// Builds an asset from its files; nullptr (with an error logged) when they are unreadable.
using AssetFactory = std::function<std::unique_ptr<Asset>(const AssetSource&)>;

class Resources {
 public:
  // The runtime's assetsDir option, else $QUIMBEL_ASSETS_DIR, else FindRootFrom the
  // executable's folder.
  static std::filesystem::path Root();
  // The first of "assets", "../assets", "../../assets", "../../../assets" (build trees) and
  // "../share/quimbel/assets" (an installed program) beside exeFolder, else the assets of the
  // source tree the build was configured from, else exeFolder/"assets".
  static std::filesystem::path FindRootFrom(const std::filesystem::path& exeFolder);

  // Registers how a type is loaded: an asset qualifies when it has a file with one of the
  // extensions (".json"). Also makes the type loadable through AssetLink.
  static void RegisterKind(const std::type_info& type, std::vector<std::string> extensions, AssetFactory make);
  // A data asset: "name.json" (comments allowed) read into T with nlohmann's from_json; attach
  // then sees the other files beside it (a descriptor's "name.png").
  template <class T>
  static void RegisterDataType(std::function<void(T&, const AssetSource&)> attach = {});
  static bool IsRegistered(const std::type_info& type);

  static Asset* Load(const std::type_info& type, std::string_view path);
  static std::vector<Asset*> LoadAll(const std::type_info& type, std::string_view folder);
  template <class T>
  static T* Load(std::string_view path) {
    return dynamic_cast<T*>(Load(typeid(T), path));
  }
  // Every asset of the type under a folder and its subfolders, by case-folded name.
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder);
  static TextAsset* LoadText(std::string_view path);
  // An asset's JSON document (scenes, prefabs); nullopt when missing or malformed (logged).
  static std::optional<nlohmann::json> ReadJson(std::string_view path);
  static std::optional<nlohmann::json> ReadJson(const AssetSource& source);  // one found already
  // Reads and parses the JSON documents of the assets under a folder on a worker, so that their
  // first reads here take them instead of touching the files; a document not parsed yet, or
  // unreadable or malformed there, is read here as before. Each file is read ahead once a run.
  // Ready when the worker is done.
  static std::shared_future<void> PrefetchFolder(std::string_view folder);

  static const AssetIndex& Index();  // this run's index, built at first use
};

// Registers the asset kinds of this module (text) and the scene loader's JSON reader.
void RegisterIoTypes();

template <class T>
void Resources::RegisterDataType(std::function<void(T&, const AssetSource&)> attach) {
  static_assert(std::is_base_of_v<Asset, T>, "a data asset derives from engine::Asset");
  RegisterKind(typeid(T), {".json"}, [attach](const AssetSource& source) -> std::unique_ptr<Asset> {
    auto doc = ReadJson(source);
    if (!doc) return nullptr;
    auto asset = std::make_unique<T>();
    std::string error;
    if (!JsonFile::ToRecord(*doc, *asset, &error)) {
      Log::Error("Asset '{}' is not a valid {}: {}", source.path, TypeName<T>(), error);
      return nullptr;
    }
    if (attach) attach(*asset, source);
    return asset;
  });
}

template <class T>
std::vector<T*> Resources::LoadAll(std::string_view folder) {
  std::vector<T*> out;
  for (Asset* a : LoadAll(typeid(T), folder))
    if (T* t = dynamic_cast<T*>(a)) out.push_back(t);
  return out;
}

}  // namespace engine
