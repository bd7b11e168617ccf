/*
 * Runs the layout pass over the registered controllers' trees. RebuildAll finds the root of each
 * active controller, drops duplicates and rebuilds each root once. A rebuild alternates Calculate,
 * which walks children first to gather sizes, with Control, which walks parents first to apply
 * them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Controllers {
  std::vector<Component*> items;
};
std::vector<Component*>& Registered() { return RunLocal<Controllers>().items; }

bool Receives(const std::unique_ptr<Component>& c) { return ExecuteEvents::Receives(c.get()); }

bool HasLayoutGroup(const GameObject& go) {
  for (const auto& c : go.components())
    if (As<ILayoutGroup>(c.get()) && Receives(c)) return true;
  return false;
}

// Children first, so that a group sees its children's sizes. The pass runs every frame over
// every layout root: it makes no lists of its own.
template <class F>
void Calculate(GameObject& go, const F& action) {
  if (!go.activeInHierarchy()) return;
  bool laidOut = false;  // an element or a group here
  for (const auto& c : go.components())
    if ((As<ILayoutElement>(c.get()) || As<ILayoutGroup>(c.get())) && Receives(c)) {
      laidOut = true;
      break;
    }
  // An object without layout components ends the walk, so anything below it is not measured in
  // this pass.
  if (!laidOut) return;
  for (int i = 0; i < go.childCount(); ++i) Calculate(*go.GetChild(i), action);
  for (const auto& c : go.components())
    if (auto* e = As<ILayoutElement>(c.get()); e && Receives(c)) action(*e);
}

// Parents first (self controllers before groups), so that children fit their parent's size.
template <class F>
void Control(GameObject& go, const F& action) {
  if (!go.activeInHierarchy()) return;
  bool controlled = false;
  for (const auto& c : go.components())
    if (auto* i = As<ILayoutSelfController>(c.get()); i && Receives(c)) {
      action(*static_cast<ILayoutController*>(i));
      controlled = true;
    }
  // Self controllers are left out here because the loop above has already run them.
  for (const auto& c : go.components())
    if (auto* i = As<ILayoutController>(c.get()); i && !As<ILayoutSelfController>(c.get()) && Receives(c)) {
      action(*i);
      controlled = true;
    }
  // Groups below an uncontrolled object are not reached from here; LayoutRoot breaks its chain at
  // such an object too, so they get a root of their own.
  if (!controlled) return;
  for (int i = 0; i < go.childCount(); ++i) Control(*go.GetChild(i), action);
}

// The topmost object of an unbroken chain of layout groups above the controller.
GameObject* LayoutRoot(GameObject* go) {
  GameObject* root = go;
  // With group A over group B over plain C over group D, B's root is A, while D is its own root
  // because C has no group.
  for (GameObject* p = go->parent(); p && HasLayoutGroup(*p); p = p->parent()) root = p;
  return root;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  GameObject& go = rect->gameObject();
  Calculate(go, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  Control(go, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  // Heights are asked for only after widths are applied, since a height may depend on the final
  // width, as with wrapped text.
  Calculate(go, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  Control(go, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::RebuildAll() {
  // Roots are collected before any rebuild, so layout code that registers or removes controllers
  // cannot disturb the loop over them. The refs are checked again below in case a rebuild destroys
  // a later root.
  std::vector<Ref<GameObject>> roots;
  for (Component* c : Registered()) {
    if (!ExecuteEvents::Receives(c) || !c->gameObject().activeInHierarchy()) continue;
    GameObject* root = LayoutRoot(&c->gameObject());
    // Nested groups share a root; without this check it would be rebuilt once per group.
    if (std::none_of(roots.begin(), roots.end(), [root](const Ref<GameObject>& r) { return r.Get() == root; }))
      roots.emplace_back(root);
  }
  for (auto& ref : roots)
    if (GameObject* root = ref.Get(); root && root->transform().AsRectTransform())
      ForceRebuildLayoutImmediate(root->transform().AsRectTransform());
}

void LayoutRebuilder::Register(Component* controller) {
  // The list belongs to the current run, so there is nothing to add to without one. Only the
  // pointer is stored, as LayoutGroup calls this from its constructor, before the derived object
  // is complete.
  if (Runtime::TryCurrent()) Registered().push_back(controller);
}
void LayoutRebuilder::Unregister(Component* controller) {
  if (Runtime::TryCurrent()) std::erase(Registered(), controller);
}

}  // namespace engine
