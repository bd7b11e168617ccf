// GameObjectUtils: depth-first searches by tag and name, ancestors by tag, direct children.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

class GameObjectUtils {
 public:
  static engine::GameObject* FindObjectByTag(engine::GameObject* parent, std::string_view tag);
  static engine::GameObject* FindObjectByName(engine::GameObject* parent, std::string_view name);
  static engine::GameObject* FindParentByTag(engine::GameObject* parent, std::string_view tag);
  static std::vector<engine::GameObject*> GetChildren(engine::GameObject* parent);
};
