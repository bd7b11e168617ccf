/*
 * Keeps two run-local arrays, one of the graphics constructed during the run and one of those
 * whose hooks are enabled. Each graphic stores its own slot in both, so it can be removed without
 * a search. Changes to either array or to the raycast flag bump the scene revision, which
 * HitRectList compares to decide whether its entries are stale.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRevision.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct GraphicList {
  std::vector<Graphic*> items;
  std::vector<Graphic*> enabled;
};
std::vector<Graphic*>& Graphics() { return RunLocal<GraphicList>().items; }
std::vector<Graphic*>& EnabledGraphics() { return RunLocal<GraphicList>().enabled; }
}  // namespace

const std::vector<Graphic*>& Graphic::All() { return Graphics(); }
const std::vector<Graphic*>& Graphic::Enabled() { return EnabledGraphics(); }

Graphic::Graphic() {
  if (!Runtime::TryCurrent()) return;  // made outside a run: never drawn or hit
  SceneRevision::Bump();
  registryIndex_ = Graphics().size();
  Graphics().push_back(this);
}

Graphic::~Graphic() {
  if (!Runtime::TryCurrent()) return;
  SceneRevision::Bump();
  auto& enabled = EnabledGraphics();
  // An unlisted graphic holds kNotListed, which fails the bounds test. Otherwise the last entry
  // fills the hole: removing A from [A, B, C] gives [C, B], and C's stored index becomes 0.
  if (enabledIndex_ < enabled.size() && enabled[enabledIndex_] == this) {
    enabled[enabledIndex_] = enabled.back();
    enabled[enabledIndex_]->enabledIndex_ = enabledIndex_;
    enabled.pop_back();
  }
  auto& list = Graphics();
  // The index starts at 0 even for a graphic that was never registered, so the identity test keeps
  // it from removing another graphic's entry.
  if (registryIndex_ >= list.size() || list[registryIndex_] != this) return;
  list[registryIndex_] = list.back();
  list[registryIndex_]->registryIndex_ = registryIndex_;
  list.pop_back();
}

void Graphic::HooksEnabledChanged() {
  if (!Runtime::TryCurrent()) return;
  SceneRevision::Bump();
  auto& enabled = EnabledGraphics();
  // Makes repeated notifications harmless: a listed graphic is not added twice, nor an unlisted
  // one removed.
  const bool listed = enabledIndex_ < enabled.size() && enabled[enabledIndex_] == this;
  if (hooksEnabled() && !listed) {
    enabledIndex_ = enabled.size();
    enabled.push_back(this);
  } else if (!hooksEnabled() && listed) {
    enabled[enabledIndex_] = enabled.back();
    enabled[enabledIndex_]->enabledIndex_ = enabledIndex_;
    enabled.pop_back();
    // Cleared last, because the swap above writes this very index when the graphic is itself the
    // final entry.
    enabledIndex_ = kNotListed;
  }
}

void Graphic::SetRaycastTarget(bool value) {
  if (raycastTarget_ == value) return;
  raycastTarget_ = value;
  SceneRevision::Bump();
}

RectTransform* Graphic::rectTransform() const { return transform().AsRectTransform(); }

Canvas* Graphic::canvas() const {
  for (GameObject* g = &gameObject(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

void Graphic::Fields(FieldVisitor& v) {
  Script::Fields(v);
  v.Property("color", color_, [&](Color c) { SetColor(c); });
  v.Field("raycastTarget", raycastTarget_);
  // Loading writes raycastTarget_ directly, bypassing the bump in SetRaycastTarget.
  if (v.loading()) SceneRevision::Bump();
}

}  // namespace engine
