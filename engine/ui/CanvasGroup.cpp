#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents; the visitor
// returns false to stop early.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  for (const GameObject* g = &object; g; g = g->parent()) {
    for (const auto& c : g->components()) {
      auto* group = As<CanvasGroup>(c.get());  // asked per drawn object and ancestor
      if (!group || !group->enabled()) continue;
      if (!visit(*group)) return;
      if (group->ignoreParentGroups()) return;
    }
  }
}
}  // namespace

bool CanvasGroup::AllowsRaycast(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts(); });
  return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
  return allowed;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

void CanvasGroup::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Property("alpha", alpha_, [&](float a) { SetAlpha(a); });
  v.Field("interactable", interactable_);
  v.Field("blocksRaycasts", blocksRaycasts_);
  v.Field("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine
