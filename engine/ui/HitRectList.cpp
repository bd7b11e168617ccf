/*
 * Rebuilds the packed hit entries only when the scene revision differs from the one stored with
 * them. Callers get a reference to the same vector each time, so a later rebuild replaces the
 * entries they are reading.
 */
#include "engine/ui/HitRectList.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneRevision.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const std::vector<HitRectList::Entry>& HitRectList::Current() {
  const uint64_t now = SceneRevision::Current();
  if (revision_ == now) return entries_;
  entries_.clear();
  for (Graphic* g : Graphic::Enabled()) {
    if (!g->raycastTarget() || !g->enabled()) continue;
    const GameObject& go = g->gameObject();
    if (!go.activeInHierarchy()) continue;
    const RectTransform* rt = go.transform().AsRectTransform();
    if (!rt) continue;
    Vector3 p, s;
    Quaternion q;
    rt->GetWorldPose(p, q, s);
    // The comparison is exact: any rotation clears flat, but the target stays listed.
    const bool flat = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f;
    entries_.push_back({g, rt, rt->rect(), p.x, p.y, p.z, s.x, s.y, flat});
  }
  // Reading poses and rectangles may settle caches but changes nothing a hit depends on.
  revision_ = SceneRevision::Current();
  return entries_;
}

}  // namespace engine
