// ResourceManager: loads data assets of a type from "SO/" + the type's name without "SO", and
// keeps an asset for later requests only when the caller asks to retain it.
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/io/Resources.h"
#include "game/core/Singleton.h"

class ResourceManager : public Qo::Singleton<ResourceManager> {
 public:
  // The held asset of that name, else the one in the type's folder (kept when retain); nullptr
  // with "Load So Error: <type>" when missing.
  template <class T>
  T* LoadSo(const std::string& name, bool retain);
  // Every asset in the type's folder (each kept under its name when retain); empty with
  // "Load All So Error: <type>" when there is none.
  template <class T>
  std::vector<T*> LoadAllSo(bool retain);
  template <class T>
  void ClearAllSo();
  // The asset held under a name, or nullptr.
  template <class T>
  T* GetRetained(const std::string& name) const;

  // "SO/" + name with every "SO" removed + "/" ("EasterEggSO" gives "SO/EasterEgg/").
  static std::string ResourcePathOf(const std::string& typeName);

 private:
  template <class T>
  static std::string GetResourcePath() {
    return ResourcePathOf(engine::TypeName<T>());
  }
  template <class T>
  static std::string CombinePath(const std::string& name) {
    return GetResourcePath<T>() + name;
  }
  using Held = std::map<std::string, engine::Asset*>;
  template <class T>
  Held& MapOf() {
    return _soData[std::type_index(typeid(T))];
  }

  std::map<std::type_index, Held> _soData;
};

template <class T>
T* ResourceManager::LoadSo(const std::string& name, bool retain) {
  Held& held = MapOf<T>();
  if (auto it = held.find(name); it != held.end()) return static_cast<T*>(it->second);
  T* asset = engine::Resources::Load<T>(CombinePath<T>(name));
  if (!asset) {
    engine::Log::Error("Load So Error: {0}", engine::TypeName<T>());
    return nullptr;
  }
  if (retain) held[name] = asset;
  return asset;
}

template <class T>
std::vector<T*> ResourceManager::LoadAllSo(bool retain) {
  Held& held = MapOf<T>();
  std::vector<T*> assets = engine::Resources::LoadAll<T>(GetResourcePath<T>());
  if (assets.empty()) {
    engine::Log::Error("Load All So Error: {0}", engine::TypeName<T>());
    return assets;
  }
  if (retain)
    for (T* asset : assets) held[asset->name()] = asset;
  return assets;
}

template <class T>
void ResourceManager::ClearAllSo() {
  if (auto it = _soData.find(std::type_index(typeid(T))); it != _soData.end()) it->second.clear();
}

template <class T>
T* ResourceManager::GetRetained(const std::string& name) const {
  auto type = _soData.find(std::type_index(typeid(T)));
  if (type == _soData.end()) return nullptr;
  auto it = type->second.find(name);
  return it == type->second.end() ? nullptr : static_cast<T*>(it->second);
}
