#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>
#include <vector>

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

template <class I>
std::vector<I*> Receivers(const GameObject& go) {
  std::vector<I*> out;
  for (const auto& c : go.components())
    if (auto* i = dynamic_cast<I*>(c.get()); i && ExecuteEvents::Receives(c.get())) out.push_back(i);
  return out;
}

bool HasLayoutGroup(const GameObject& go) { return !Receivers<ILayoutGroup>(go).empty(); }

// Children first, so that a group sees its children's sizes.
void Calculate(GameObject& go, const std::function<void(ILayoutElement&)>& action) {
  if (!go.activeInHierarchy()) return;
  auto elements = Receivers<ILayoutElement>(go);
  if (elements.empty() && !HasLayoutGroup(go)) return;
  for (GameObject* child : go.Children()) Calculate(*child, action);
  for (ILayoutElement* e : elements) action(*e);
}

// Parents first (self controllers before groups), so that children fit their parent's size.
void Control(GameObject& go, const std::function<void(ILayoutController&)>& action) {
  if (!go.activeInHierarchy()) return;
  auto controllers = Receivers<ILayoutController>(go);
  if (controllers.empty()) return;
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
  for (GameObject* child : go.Children()) Control(*child, action);
}

// The topmost object of an unbroken chain of layout groups above the controller.
GameObject* LayoutRoot(GameObject* go) {
  GameObject* root = go;
  for (GameObject* p = go->parent(); p && HasLayoutGroup(*p); p = p->parent()) root = p;
  return root;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (!rect) return;
  GameObject& go = rect->gameObject();
  Calculate(go, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  Control(go, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  Calculate(go, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  Control(go, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::RebuildAll() {
  std::vector<Ref<GameObject>> roots;
  for (Component* c : Registered()) {
    if (!ExecuteEvents::Receives(c) || !c->gameObject().activeInHierarchy()) continue;
    GameObject* root = LayoutRoot(&c->gameObject());
    if (std::none_of(roots.begin(), roots.end(), [root](const Ref<GameObject>& r) { return r.Get() == root; }))
      roots.emplace_back(root);
  }
  for (auto& ref : roots)
    if (GameObject* root = ref.Get(); root && root->transform().AsRectTransform())
      ForceRebuildLayoutImmediate(root->transform().AsRectTransform());
}

void LayoutRebuilder::Register(Component* controller) {
  if (Runtime::TryCurrent()) Registered().push_back(controller);
}
void LayoutRebuilder::Unregister(Component* controller) {
  if (Runtime::TryCurrent()) std::erase(Registered(), controller);
}

}  // namespace engine
