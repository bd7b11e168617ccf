#include "engine/core/Tracked.h"

#include "engine/core/GameObject.h"

namespace engine::detail {

// Per level from the root down, the object's index among its siblings plus one; then 0 and the
// component's index, so an object's components sort before its children's.
std::vector<int> ScenePlace(const Component& c) {
  Runtime* rt = Runtime::TryCurrent();
  if (!rt || !c.attached()) return {};
  std::vector<int> place{c.gameObject().ComponentIndex(&c), 0};
  const GameObject* go = &c.gameObject();
  for (; go->parent(); go = go->parent()) {
    const GameObject* parent = go->parent();
    int index = 0;
    while (index < parent->childCount() && parent->GetChild(index) != go) ++index;
    place.push_back(index + 1);
  }
  const auto& roots = rt->roots();
  const auto root = std::find_if(roots.begin(), roots.end(), [go](const auto& r) { return r.get() == go; });
  if (root == roots.end()) return {};
  place.push_back(static_cast<int>(root - roots.begin()) + 1);
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace engine::detail
