/*
 * Forwards a component's identity queries to its game object and switches behaviours on and off.
 * Except for path(), the forwarders need an attached component.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRevision.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }
std::string Component::path() const { return gameObject_ ? gameObject_->path() : std::string(); }

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Runs for each real change, even when the checks below skip the hooks.
  SceneRevision::Bump();
  Runtime* rt = Runtime::TryCurrent();
  // In these cases only the flag changes; no hook runs from here.
  if (!rt || !awoken() || !gameObject().activeInHierarchy() || rt->inLoadBatch()) return;
  if (value) {
    rt->lifecycle().EnableHooks(this);
  } else {
    rt->lifecycle().DisableHooks(this);
  }
}

// A disabled behaviour returns before its game object is touched.
bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

}  // namespace engine
