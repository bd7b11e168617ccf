// Lifecycle: the scene's objects and the hooks of their components — wakes, enables and
// disables, the start queue, the update lists in execution order, load batches, and destroys.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class HandleTable;

class Lifecycle {
 public:
  Lifecycle(HandleTable& handles, const FrameTime& clock);
  Lifecycle(const Lifecycle&) = delete;
  Lifecycle& operator=(const Lifecycle&) = delete;

  std::vector<std::unique_ptr<GameObject>>& roots() { return roots_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Hooks.
  void AttachComponent(GameObject* go, Component* c, const std::type_info& type);
  void EnableHooks(Behaviour* b);
  void DisableHooks(Behaviour* b);
  void ActivateTree(GameObject* go);
  void DeactivateTree(GameObject* go);
  void Broadcast(const char* hook, const std::function<void(Component*)>& call);

  // Frame steps.
  void RunStarts();
  // Calls f on every component in the hook's list, in execution order.
  template <class F>
  void ForEachUpdatable(FrameHook hook, F&& f);
  void CompactUpdateLists();
  std::size_t updatableCount() const;  // components that some frame hook still visits

  // Load batches: components wake only when the outermost batch ends, in execution order then
  // hierarchy pre-order. EndLoadBatch returns true when that batch loaded a scene.
  void BeginLoadBatch(bool loadsScene);
  bool EndLoadBatch();
  bool inLoadBatch() const { return batchDepth_ > 0; }

  // Destroys every object of the scene: OnDisable and OnDestroy run as for any destroy.
  void DestroyScene();

  // Destroys: queued ones run at the end of the frame, after their delay of scaled seconds. The
  // callers have checked that the target lives and is not a Transform.
  void QueueDestroy(GameObject* go, float delay);
  void QueueDestroy(Component* c);
  void DestroyNow(GameObject* go);
  void DestroyNow(Component* c);
  void RunDeferredDestroys();

 private:
  static constexpr size_t kPrefetchAhead = 32;
  struct UpdateBucket {
    int order = 0;
    std::array<std::vector<Component*>, kFrameHookCount> items;  // one list per hook
    bool dirty = false;
  };
  struct DelayedDestroy {
    Handle object;
    GameObject* pointer;
    double due;
  };

  void Wake(Component* c);
  // Sibling positions from the scene's roots down to g: compared as sequences, they order
  // objects as a pre-order walk of the scene does.
  std::vector<size_t> HierarchyPath(const GameObject* g) const;
  void QueueStart(Component* c);
  void AddToUpdate(Component* c);
  void RemoveFromUpdate(Component* c);

  HandleTable& handles_;
  const FrameTime& clock_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<UpdateBucket> buckets_;  // sorted by order
  bool updateDirty_ = false;
  uint64_t nextSequence_ = 0;
  int batchDepth_ = 0;
  bool batchLoadsScene_ = false;
  std::vector<Ref<Component>> batch_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
};

template <class F>
void Lifecycle::ForEachUpdatable(FrameHook hook, F&& f) {
  const auto h = static_cast<std::size_t>(hook);
  const uint8_t bit = HookBit(hook);
  for (size_t bi = 0; bi < buckets_.size(); ++bi) {
    // Components enabled during this pass join at the end and run in this pass too,
    // like the platform; index access survives reallocation.
    for (size_t i = 0; i < buckets_[bi].items[h].size(); ++i) {
      // Components live in allocations of their own: the one a few places ahead is asked for
      // now, so that long lists do not wait on memory at every call.
      if (i + kPrefetchAhead < buckets_[bi].items[h].size())
        __builtin_prefetch(buckets_[bi].items[h][i + kPrefetchAhead]);
      Component* c = buckets_[bi].items[h][i];
      if (!c) continue;
      f(c);
      // Still in its slot, so alive; the default body ran, so the hook is left out for good.
      std::vector<Component*>& items = buckets_[bi].items[h];
      if (items[i] == c && (c->defaultHooks_ & bit)) {
        items[i] = nullptr;
        c->updateIndex_[h] = -1;
        buckets_[bi].dirty = true;
        updateDirty_ = true;
      }
    }
  }
}

}  // namespace engine
