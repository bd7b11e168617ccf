/*
 * Runs the Awake, OnEnable, Start, OnDisable and OnDestroy hooks and keeps the per-frame lists of
 * components. A new component wakes at once, or waits in the load batch for EndLoadBatch. Waking
 * enables its hooks, which queues Start, and RunStarts then adds it to the bucket of its execution
 * order. Destroys are queued for RunDeferredDestroys or carried out directly by DestroyNow. Hooks
 * are game code that can change the scene, so the queues hold Refs and flags are set before a hook
 * is called.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Guarded.h"
#include "engine/core/HandleTable.h"
#include "engine/core/Runtime.h"
#include "engine/core/Script.h"

namespace engine {

using detail::Guard;

Lifecycle::Lifecycle(HandleTable& handles, const FrameTime& clock) : handles_(handles), clock_(clock) {}

// ---------------------------------------------------------------- hooks

void Lifecycle::AttachComponent(GameObject* go, Component* c, const std::type_info& type) {
  // Comes first, because the batch and the start queue refer to the component by its handle.
  c->RegisterHandle();
  c->order_ = Runtime::ExecutionOrderOf(std::type_index(type));
  // Rises with each attach and breaks ties between components of equal execution order.
  c->sequence_ = nextSequence_++;
  if (batchDepth_ > 0) {
    batch_.push_back(Ref<Component>(c));
    return;
  }
  // On an inactive object the component stays asleep until ActivateTree.
  if (go->activeInHierarchy_) Wake(c);
}

void Lifecycle::Wake(Component* c) {
  if (c->destroyPending_) return;
  if (!c->awoken_) {
    // Set before the call, so that Awake runs once even if it switches its own object off and on.
    c->awoken_ = true;
    Guard("Awake", c, [c] { c->Awake(); });
  }
  // Awake may have deactivated the object; OnEnable then waits for the next activation.
  if (!c->IsAlive() || !c->gameObject_->activeInHierarchy_) return;
  if (auto* b = As<Behaviour>(c); b && b->enabled_ && !b->hooksEnabled_) EnableHooks(b);
}

void Lifecycle::EnableHooks(Behaviour* b) {
  if (b->hooksEnabled_) return;
  // Set before OnEnable, so a nested enable returns at once and a disable from inside the hook
  // takes effect.
  b->hooksEnabled_ = true;
  b->HooksEnabledChanged();
  Guard("OnEnable", b, [b] { b->OnEnable(); });
  if (!b->IsAlive() || !b->hooksEnabled_) return;
  // A component that has started goes straight back to the frame lists; a new one must pass
  // through Start first.
  if (b->started_) {
    AddToUpdate(b);
  } else {
    QueueStart(b);
  }
}

void Lifecycle::DisableHooks(Behaviour* b) {
  if (!b->hooksEnabled_) return;
  b->hooksEnabled_ = false;
  b->HooksEnabledChanged();
  // Off the lists before OnDisable runs, so no frame hook is due for it any more.
  RemoveFromUpdate(b);
  Guard("OnDisable", b, [b] { b->OnDisable(); });
}

void Lifecycle::ActivateTree(GameObject* go) {
  // Wake tests this flag, so it has to be set before the components are visited.
  go->activeInHierarchy_ = true;
  // The index loop allows hooks to add components. One that already woke while being attached is
  // not woken twice, as its flags are set.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    if (!go->activeInHierarchy_) return;  // a hook deactivated it again
    Wake(go->components_[i].get());
  }
  for (size_t i = 0; i < go->children_.size(); ++i) {
    GameObject* child = go->children_[i].get();
    // A child switched off by itself keeps its whole branch asleep, and one that a hook has
    // already activated is skipped.
    if (go->activeInHierarchy_ && child->activeSelf_ && !child->activeInHierarchy_) ActivateTree(child);
  }
}

void Lifecycle::DeactivateTree(GameObject* go) {
  // Cleared before the hooks, so OnDisable already sees the object as inactive.
  go->activeInHierarchy_ = false;
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (auto* b = As<Behaviour>(c)) DisableHooks(b);
    // Coroutines end when the object goes inactive; DisableHooks itself makes no such call.
    if (auto* m = As<Script>(c)) m->StopAllCoroutines();
  }
  for (size_t i = 0; i < go->children_.size(); ++i) {
    GameObject* child = go->children_[i].get();
    if (child->activeInHierarchy_) DeactivateTree(child);
  }
}

void Lifecycle::Broadcast(const char* hook, const std::function<void(Component*)>& call) {
  // Targets are gathered before the first call, so hooks may change the hierarchy freely.
  // Components created meanwhile miss this broadcast, and destroyed ones are skipped.
  std::vector<Ref<Component>> targets;
  for (const auto& root : roots_)
    root->Walk(
        [&](GameObject* g) {
          for (auto& c : g->components_)
            if (c->hooksEnabled_) targets.push_back(Ref<Component>(c.get()));
        },
        false);
  for (auto& r : targets)
    if (Component* c = r.Get()) Guard(hook, c, [&] { call(c); });
}

// ---------------------------------------------------------------- start and update lists

void Lifecycle::QueueStart(Component* c) {
  // A component disabled and enabled again before its Start is still queued only once.
  if (c->started_ || c->inStartQueue_) return;
  c->inStartQueue_ = true;
  startQueue_.push_back(Ref<Component>(c));
}

void Lifecycle::RunStarts() {
  // Start may enable further components. They land in the emptied queue and are started by another
  // round of the same call.
  while (!startQueue_.empty()) {
    auto batch = std::move(startQueue_);
    startQueue_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      Component* x = a.Get();
      Component* y = b.Get();
      // Dead entries go to the end and count as equal to each other, which keeps the ordering
      // valid for the sort.
      if (!x || !y) return x != nullptr && y == nullptr;
      // Order -10 runs before order 0; within one order, sequence 5 runs before sequence 9.
      if (x->order_ != y->order_) return x->order_ < y->order_;
      return x->sequence_ < y->sequence_;
    });
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared before the checks, so a component skipped because it is disabled can be queued
      // again when it is enabled.
      c->inStartQueue_ = false;
      if (c->started_ || !c->hooksEnabled_ || c->destroyPending_) continue;
      c->started_ = true;
      Guard("Start", c, [c] { c->Start(); });
      if (c->IsAlive() && c->hooksEnabled_) AddToUpdate(c);
    }
  }
}

void Lifecycle::AddToUpdate(Component* c) {
  // Buckets stay sorted by order. With buckets -5, 0 and 10, order 3 finds 10 and inserts its
  // bucket just before it.
  auto it = std::lower_bound(buckets_.begin(), buckets_.end(), c->order_,
                             [](const UpdateBucket& b, int order) { return b.order < order; });
  if (it == buckets_.end() || it->order != c->order_) {
    it = buckets_.insert(it, UpdateBucket{c->order_, {}, false});
  }
  // Remembered so that RemoveFromUpdate finds the bucket the component was put in.
  c->updateBucket_ = c->order_;
  for (int h = 0; h < kFrameHookCount; ++h) {
    // Skips hooks already listed, so repeated calls add no duplicates, and hooks whose bit is set
    // in defaultHooks_.
    if (c->updateIndex_[h] >= 0 || (c->defaultHooks_ & HookBit(static_cast<FrameHook>(h)))) continue;
    auto& items = it->items[static_cast<size_t>(h)];
    c->updateIndex_[h] = static_cast<int>(items.size());
    items.push_back(c);
  }
}

void Lifecycle::RemoveFromUpdate(Component* c) {
  bool listed = false;
  for (int index : c->updateIndex_) listed = listed || index >= 0;
  if (!listed) return;
  for (auto& b : buckets_) {
    if (b.order != c->updateBucket_) continue;
    for (size_t h = 0; h < b.items.size(); ++h) {
      int& index = c->updateIndex_[h];
      if (index < 0) continue;
      // Nulled rather than erased, so the stored indices of the others stay right: removing B from
      // A, B, C leaves C at index 2. CompactUpdateLists closes the gap later.
      b.items[h][static_cast<size_t>(index)] = nullptr;
      index = -1;
    }
    b.dirty = true;
    updateDirty_ = true;
    break;
  }
}

// Moves the live entries forward and rewrites their indices: A, null, C becomes A, C, with C now
// at 1. As entries move, it must not run while one of these lists is being looped over.
void Lifecycle::CompactUpdateLists() {
  if (!updateDirty_) return;
  updateDirty_ = false;
  for (auto& b : buckets_) {
    if (!b.dirty) continue;
    b.dirty = false;
    for (size_t h = 0; h < b.items.size(); ++h) {
      auto& items = b.items[h];
      size_t w = 0;
      for (size_t r = 0; r < items.size(); ++r) {
        Component* c = items[r];
        if (!c) continue;
        c->updateIndex_[h] = static_cast<int>(w);
        items[w++] = c;
      }
      items.resize(w);
    }
  }
}

std::size_t Lifecycle::updatableCount() const {
  std::vector<const Component*> seen;
  for (const auto& b : buckets_)
    for (const auto& items : b.items)
      for (const Component* c : items)
        if (c) seen.push_back(c);
  // A component is listed once per hook, so duplicates are removed before counting.
  std::sort(seen.begin(), seen.end());
  return static_cast<std::size_t>(std::unique(seen.begin(), seen.end()) - seen.begin());
}

// ---------------------------------------------------------------- load batches

void Lifecycle::BeginLoadBatch(bool loadsScene) {
  ++batchDepth_;
  // Stays set through nested batches, so the outermost end reports a scene load begun at any
  // depth.
  batchLoadsScene_ = batchLoadsScene_ || loadsScene;
}

// Sibling positions from the root down: the second child of the first root gives 0, 1. Comparing
// two such paths element by element gives their pre-order.
std::vector<size_t> Lifecycle::HierarchyPath(const GameObject* g) const {
  std::vector<size_t> path;
  for (; g; g = g->parent_) {
    const auto& siblings = g->parent_ ? g->parent_->children_ : roots_;
    auto at = std::find_if(siblings.begin(), siblings.end(), [g](const auto& s) { return s.get() == g; });
    path.push_back(static_cast<size_t>(at - siblings.begin()));  // not in the scene: after every root
  }
  std::reverse(path.begin(), path.end());
  return path;
}

bool Lifecycle::EndLoadBatch() {
  // An inner end only lowers the depth, for example from 2 to 1, and wakes nothing; an end without
  // a begin is ignored.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return false;
  // The flag and the list are taken over before any wake, since a hook may open a batch of its
  // own.
  const bool scene = std::exchange(batchLoadsScene_, false);
  auto batch = std::move(batch_);
  batch_.clear();
  // Pre-order position of each object, so that wakes follow execution order, then hierarchy.
  // Only the subtrees the batch made are walked (a copied prefab is a small part of the scene),
  // in the order of their places in the hierarchy.
  std::unordered_set<const GameObject*> members;
  members.reserve(batch.size());
  for (const auto& ref : batch)
    if (const Component* c = ref.Get()) members.insert(c->gameObject_);
  std::vector<std::pair<std::vector<size_t>, const GameObject*>> tops;
  for (const GameObject* g : members) {
    bool nested = false;
    // An object with an ancestor in the batch is covered by that ancestor's walk, so only the
    // topmost ones are kept.
    for (const GameObject* p = g->parent_; p && !nested; p = p->parent_) nested = members.count(p) > 0;
    if (!nested) tops.emplace_back(HierarchyPath(g), g);
  }
  std::sort(tops.begin(), tops.end());
  std::unordered_map<const GameObject*, size_t> preorder;
  preorder.reserve(members.size());
  size_t index = 0;
  // Numbering runs on across the subtrees, which makes positions comparable between them.
  for (const auto& top : tops) top.second->Walk([&](GameObject* g) { preorder.emplace(g, index++); });
  // The batch holds its components in attach order, which is sequence order. A counting sort
  // by their objects' pre-order positions keeps that order among an object's components; a
  // stable sort by execution order then gives the wake order (execution order, pre-order,
  // sequence) without comparing positions.
  std::vector<size_t> starts(std::max<size_t>(index, 1) + 1, 0);
  std::vector<size_t> position(batch.size(), 0);
  std::size_t live = 0;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    const Component* c = batch[i].Get();
    if (!c) continue;
    auto at = preorder.find(c->gameObject_);
    position[i] = at == preorder.end() ? 0 : at->second;
    // Counted one place further on, so that the running sum below turns each entry into the first
    // place of its object.
    ++starts[position[i] + 1];
    ++live;
  }
  // With components at positions 0, 0 and 1 the counts 0, 2, 1 become 0, 2, 3: object 0 fills
  // places 0 and 1, object 1 starts at place 2.
  for (std::size_t p = 1; p < starts.size(); ++p) starts[p] += starts[p - 1];
  struct Place {
    int order;
    Ref<Component> component;
  };
  std::vector<Place> places(live);
  // Each placement moves its object's start on by one, so an object's components keep their attach
  // order.
  for (std::size_t i = 0; i < batch.size(); ++i)
    if (const Component* c = batch[i].Get()) places[starts[position[i]]++] = {c->order_, std::move(batch[i])};
  auto byOrder = [](const Place& x, const Place& y) { return x.order < y.order; };
  if (!std::is_sorted(places.begin(), places.end(), byOrder)) std::stable_sort(places.begin(), places.end(), byOrder);
  for (auto& place : places) {
    Component* c = place.component.Get();  // a wake may have destroyed it
    // An earlier wake may have deactivated the object; its components then wait for ActivateTree.
    if (c && c->gameObject_->activeInHierarchy_) Wake(c);
  }
  return scene;
}

// ---------------------------------------------------------------- destroys

void Lifecycle::QueueDestroy(GameObject* go, float delay) {
  // Not marked as pending yet, so an immediate request can still overtake it. At time 10 a delay
  // of 2.5 falls due at 12.5, in scaled time.
  if (delay > 0.0f) {
    delayedDestroys_.push_back({go->handle(), go, clock_.time + delay});
    return;
  }
  if (go->destroyPending_) return;
  go->destroyPending_ = true;
  destroyQueue_.push_back(Ref<GameObject>(go));
}

void Lifecycle::QueueDestroy(Component* c) {
  if (c->destroyPending_) return;
  c->destroyPending_ = true;
  componentDestroyQueue_.push_back(Ref<Component>(c));
}

void Lifecycle::DestroyNow(GameObject* go) {
  if (go->destroying_) return;
  // Marks the whole subtree before any hook runs, so a destroy of any part of it from inside a
  // hook does nothing.
  go->Walk([](GameObject* g) { g->destroying_ = true; });
  // OnDisable comes before OnDestroy, and only for a tree that is still active.
  if (go->activeInHierarchy_) DeactivateTree(go);
  // OnDestroy in pre-order for every component that woke; routines end.
  std::vector<Ref<Component>> dying;
  go->Walk([&](GameObject* g) {
    for (auto& c : g->components_) dying.push_back(Ref<Component>(c.get()));
  });
  for (auto& ref : dying) {
    Component* c = ref.Get();
    if (!c) continue;
    if (auto* m = As<Script>(c)) m->StopAllCoroutines();
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
  }
  // Detach from the hierarchy, then free the subtree (handles are released as it goes).
  auto& list = go->parent_ ? go->parent_->children_ : roots_;
  // Searched after the hooks, which may have shifted the siblings.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == go; });
  if (it == list.end()) return;
  // Ownership moves to a local first, so the list is already whole again when the destructors run.
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  // Takes the whole subtree off the frame lists and kills its handles before the first destructor,
  // so no Ref can reach a half-destroyed object.
  owned->Walk([this](GameObject* g) {
    for (auto& c : g->components_) {
      RemoveFromUpdate(c.get());
      handles_.Unregister(c.get());
    }
    handles_.Unregister(g);
  });
  owned.reset();
}

// Hooks and coroutines end while the component is still complete; then its list entries and handle
// go, and the erase at the end frees it.
void Lifecycle::DestroyNow(Component* c) {
  GameObject* go = c->gameObject_;
  if (auto* b = As<Behaviour>(c)) DisableHooks(b);
  if (auto* m = As<Script>(c)) m->StopAllCoroutines();
  if (c->awoken_) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
  RemoveFromUpdate(c);
  handles_.Unregister(c);
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

// Taking the last root until none is left also catches roots that hooks create on the way.
void Lifecycle::DestroyScene() {
  while (!roots_.empty()) DestroyNow(roots_.back().get());
}

void Lifecycle::RunDeferredDestroys() {
  if (!delayedDestroys_.empty()) {
    // Moved out because entries that are not yet due are pushed back onto the same list.
    auto due = std::move(delayedDestroys_);
    delayedDestroys_.clear();
    for (auto& d : due) {
      // The stored pointer may dangle by now, so the handle is tested before it is used.
      if (!handles_.IsAlive(d.object)) continue;
      if (clock_.time >= d.due) {
        // Joins the queue handled below, so the object goes within this same call.
        QueueDestroy(d.pointer, 0.0f);
      } else {
        delayedDestroys_.push_back(d);
      }
    }
  }
  // OnDestroy may queue more destroys, so this repeats until both queues are empty. Components go
  // before objects in each round.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& r : comps)
      if (Component* c = r.Get()) DestroyNow(c);
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : objs)
      if (GameObject* g = r.Get()) DestroyNow(g);
  }
}

// ---------------------------------------------------------------- destroy entry points

void Destroy(GameObject* object, float delay) {
  // Null and already destroyed objects are ignored.
  if (!object || !object->IsAlive()) return;
  Runtime::Current().lifecycle().QueueDestroy(object, delay);
}

void Destroy(Component* component) {
  if (!component || !component->IsAlive()) return;
  // transform() dereferences its pointer without a test, so an object must keep its transform for
  // life.
  if (dynamic_cast<Transform*>(component)) {
    Log::Warning("Can't destroy the Transform of '{}'.", component->path());
    return;
  }
  Runtime::Current().lifecycle().QueueDestroy(component);
}

void DestroyImmediate(GameObject* object) {
  if (!object || !object->IsAlive()) return;
  Runtime::Current().lifecycle().DestroyNow(object);
}

void DestroyImmediate(Component* component) {
  if (!component || !component->IsAlive()) return;
  if (dynamic_cast<Transform*>(component)) {
    Log::Warning("Can't destroy the Transform of '{}'.", component->path());
    return;
  }
  Runtime::Current().lifecycle().DestroyNow(component);
}

}  // namespace engine
