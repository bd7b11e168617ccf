// Tracked<T>: a base for component types that are looked up across the whole scene. Every T
// of the current run is listed from its construction to its destruction, so FindTracked<T>
// answers as FindObjectsOfType<T> does (scene pre-order; inactive ones when asked) from that
// short list instead of a walk over every object of the scene.
//   class NoticeCtrl : public engine::Script, public engine::Tracked<NoticeCtrl> { ... };
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
// The component's place in scene pre-order, or empty when it is in no scene of the current run
// (not attached, or under a root the run does not hold).
std::vector<int> ScenePlace(const Component& c);
}  // namespace detail

template <class T>
class Tracked {
 public:
  // The Ts of the current run's scene in scene pre-order; inactive objects' ones when asked.
  static std::vector<T*> InScene(bool includeInactive) {
    if (!Runtime::TryCurrent()) return {};
    std::vector<std::pair<std::vector<int>, T*>> found;
    for (Tracked* member : RunList()->items) {
      T* t = static_cast<T*>(member);
      const Component& c = *t;
      if (!c.attached() || (!includeInactive && !c.gameObject().activeInHierarchy())) continue;
      std::vector<int> place = detail::ScenePlace(c);
      if (!place.empty()) found.emplace_back(std::move(place), t);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (auto& entry : found) out.push_back(entry.second);
    return out;
  }

 protected:
  Tracked() { Join(); }
  Tracked(const Tracked&) { Join(); }
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() {
    if (list_) std::erase(list_->items, this);
  }

 private:
  struct List {
    std::vector<Tracked*> items;
  };
  // The run's list; each member keeps the one it joined, so a member outliving its run leaves
  // that run's list, not the next one's.
  static std::shared_ptr<List>& RunList() {
    auto& list = RunLocal<std::shared_ptr<List>>();
    if (!list) list = std::make_shared<List>();
    return list;
  }
  void Join() {
    if (!Runtime::TryCurrent()) return;
    list_ = RunList();
    list_->items.push_back(this);
  }

  std::shared_ptr<List> list_;
};

// The Ts of the current run's scene in scene pre-order; inactive objects' ones when asked.
template <class T>
std::vector<T*> FindTracked(bool includeInactive = false) {
  return Tracked<T>::InScene(includeInactive);
}

// The first T of the current run's scene in pre-order, or null.
template <class T>
T* FindTrackedFirst(bool includeInactive = false) {
  std::vector<T*> all = FindTracked<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
