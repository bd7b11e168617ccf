// Scene and prefab loading. A scene file is {"roots": [node…]}; a prefab file is one node. A node
// has "name", "active", "tag", "rect" or "transform", "components" ([{"$type": T, fields…}]) and
// "children", or "prefab" (a path) with "overrides" ([{"path", "$component", fields…}]).
// Everything is built inside a load batch: every field and reference is set before any Awake.
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Prefab;

// Loads a scene from the assets (added to the current scene); returns its roots.
std::vector<GameObject*> LoadScene(std::string_view path);
std::vector<GameObject*> LoadSceneFromJson(const nlohmann::json& scene, std::string_view file);

// Builds a copy of a prefab under parent (a root when null), named "<name>(Clone)".
GameObject* InstantiatePrefab(std::string_view path, GameObject* parent = nullptr);
GameObject* Instantiate(Prefab* prefab, GameObject* parent = nullptr);
GameObject* InstantiatePrefabFromJson(const nlohmann::json& prefab, std::string_view file,
                                      GameObject* parent = nullptr);

}  // namespace engine
