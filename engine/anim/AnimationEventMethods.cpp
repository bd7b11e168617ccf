// AnimationEventMethods: the registry and dispatch.
#include "engine/anim/AnimationEventMethods.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Keeps a process-wide list of named invokers and calls the matching ones on an object's
// components. Each invoker reports whether the component was of its type, which lets Dispatch try
// entries in registration order until one accepts.
struct Entry {
  std::string name;
  std::function<bool(Component*, const AnimationEvent&)> invoke;
};
std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;  // compiled-in methods, shared by every run
  return entries;
}
}  // namespace

void AnimationEventMethods::Add(std::string name, Invoker invoker) {
  Registry().push_back({std::move(name), std::move(invoker)});
}

int AnimationEventMethods::Dispatch(GameObject& target, const AnimationEvent& event) {
  int calls = 0;
  // The components are copied as Refs first, since a called method may add or remove components
  // while the loop runs.
  std::vector<Ref<Component>> components;
  for (const auto& c : target.components()) components.emplace_back(c.get());
  for (const auto& ref : components) {
    for (const auto& entry : Registry()) {
      Component* c = ref.Get();
      if (!c || entry.name != event.functionName) continue;
      bool called = false;
      GuardedCall("AnimationEvent", c, [&] { called = entry.invoke(c, event); });
      if (called) {
        ++calls;
        // One call per component: when several entries of this name fit it, the first registered
        // wins.
        break;
      }
    }
  }
  return calls;
}

}  // namespace engine
