// Scene paths: "/Canvas/HomePanel" from the scene roots, "Popup/Title" from a prefab root,
// "Name[1]" for the second sibling of a name; "Type#1" for the second component of a type.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/FieldVisitor.h"

namespace engine {

class Component;
class GameObject;

namespace ScenePath {
// The object at path; relative paths start at root ("" or "." is root itself), or at the scene
// roots when root is null. nullptr when nothing is there.
GameObject* Resolve(std::string_view path, GameObject* root);
// The component named "Type" or "Type#n" on an object (derived types count as the type).
Component* ResolveComponent(const GameObject& object, std::string_view spec);
std::string PathOf(const GameObject& object);           // absolute, with "[n]" where names repeat
std::string ComponentSpec(const Component& component);  // "Type", or "Type#n" after the first
}  // namespace ScenePath

// Field context of scene files: references by path from a root (a prefab's) or the scene roots;
// written as absolute paths.
class PathContext final : public FieldContext {
 public:
  PathContext(std::string file, GameObject* root);
  const std::string& file() const { return file_; }
  void SetRoot(GameObject* root);

  Object* ReadRef(const nlohmann::json& j, Fits fits, FieldVisitor& v) override;
  nlohmann::json WriteRef(Object* object) override;
  Asset* ReadAsset(const nlohmann::json& j, std::type_index type, FieldVisitor& v) override;
  nlohmann::json WriteAsset(const Asset* asset) override;

 private:
  std::string file_;
  Ref<GameObject> root_;
};

}  // namespace engine
