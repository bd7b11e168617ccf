/*
 * Walks the object tree downwards for tags and names and upwards for tagged ancestors. Both
 * downward searches share one recursive template, and a null start gives nullptr or an empty list.
 */
#include "game/core/GameObjectUtils.h"

namespace {
// Tests the node itself first, then each child's whole subtree in order, so a deep match under the
// first child wins over the second child.
template <class Match>
engine::GameObject* FindDepthFirst(engine::GameObject* node, Match match) {
  if (!node) return nullptr;
  if (match(*node)) return node;
  for (engine::GameObject* child : node->Children())
    if (engine::GameObject* found = FindDepthFirst(child, match)) return found;
  return nullptr;
}
}  // namespace

engine::GameObject* GameObjectUtils::FindObjectByTag(engine::GameObject* parent, std::string_view tag) {
  return FindDepthFirst(parent, [&](const engine::GameObject& g) { return g.CompareTag(tag); });
}

engine::GameObject* GameObjectUtils::FindObjectByName(engine::GameObject* parent, std::string_view name) {
  return FindDepthFirst(parent, [&](const engine::GameObject& g) { return g.name() == name; });
}

// The search starts at the given object, which is returned if it carries the tag itself.
engine::GameObject* GameObjectUtils::FindParentByTag(engine::GameObject* parent, std::string_view tag) {
  for (engine::GameObject* g = parent; g; g = g->parent())
    if (g->CompareTag(tag)) return g;
  return nullptr;
}

std::vector<engine::GameObject*> GameObjectUtils::GetChildren(engine::GameObject* parent) {
  return parent ? parent->Children() : std::vector<engine::GameObject*>{};
}
