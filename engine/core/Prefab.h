// Prefab: a template asset (a node tree in JSON) that InstantiatePrefab builds; fields of type
// Prefab* name one with {"$asset": "Prefabs/…"}.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"

namespace engine {

class Prefab : public Asset {
 public:
  const nlohmann::json& document() const { return document_; }

  // The prefab at an asset path, read once per run through AssetLink; nullptr when missing.
  static Prefab* Load(std::string_view path);
  // Lets AssetLink load Prefab assets (for fields).
  static void RegisterLoader();

 private:
  nlohmann::json document_;
};

}  // namespace engine
