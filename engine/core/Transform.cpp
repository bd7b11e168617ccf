/*
 * Keeps each pose relative to the parent and derives the world pose from it on demand. A local
 * setter stores its value and marks the object and its descendants dirty; the next world-space
 * read climbs to the nearest clean ancestor and caches a pose at each level on the way back.
 * World-space setters convert into the parent's space and then use the local ones. The children_
 * lists and the root list own the objects, so changing parent or sibling order moves ownership.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRevision.h"

namespace engine {

// Stopping at a dirty node relies on its descendants being dirty too, which holds because world()
// cleans a parent before its child. The revision is bumped ahead of that check, so it moves even
// when nothing is left to mark.
void Transform::MarkWorldDirty() const {
  SceneRevision::Bump();
  if (worldDirty_) return;
  worldDirty_ = true;
  for (const auto& child : gameObject().children_) child->transform().MarkWorldDirty();
}

const Transform::World& Transform::world() const {
  if (!worldDirty_) return world_;
  Transform* p = parent();
  if (!p) {
    world_ = {localPosition(), localRotation_, localScale_};
  } else {
    const World& pw = p->world();
    // With the parent at x 10, scale 2 and no rotation, a local x of 3 gives 10 + 2 * 3 = 16.
    world_.position = pw.position + pw.rotation * Vector3::Scale(pw.scale, localPosition());
    world_.rotation = pw.rotation * localRotation_;
    world_.scale = Vector3::Scale(pw.scale, localScale_);
  }
  worldDirty_ = false;
  return world_;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  worldDirty_ = false;  // force the cascade below
  MarkWorldDirty();
}

Vector3 Transform::position() const { return world().position; }

void Transform::SetPosition(Vector3 p) {
  Transform* parentT = parent();
  SetLocalPosition(parentT ? parentT->InverseTransformPoint(p) : p);
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q;
  worldDirty_ = false;
  MarkWorldDirty();
}

Quaternion Transform::rotation() const { return world().rotation; }

void Transform::SetRotation(Quaternion q) {
  Transform* parentT = parent();
  SetLocalRotation(parentT ? parentT->rotation().Inverse() * q : q);
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  worldDirty_ = false;
  MarkWorldDirty();
}

Vector3 Transform::lossyScale() const { return world().scale; }

void Transform::GetWorldPose(Vector3& position, Quaternion& rotation, Vector3& scale) const {
  const World& w = world();
  position = w.position, rotation = w.rotation, scale = w.scale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const World& w = world();
  return w.position + w.rotation * Vector3::Scale(w.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  const World& w = world();
  Vector3 v = w.rotation.Inverse() * (worldPoint - w.position);
  // An axis of zero scale has no inverse and yields 0 instead of infinity. At scale 2 and position
  // 10, world x 16 gives (16 - 10) / 2 = 3.
  auto inv = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
  return Vector3::Scale(v, {inv(w.scale.x), inv(w.scale.y), inv(w.scale.z)});
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = gameObject();
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  if (target == self.parent_) return;
  // The walk starts at the target itself, so parenting an object to itself is refused too. A loop
  // would leave the walks up the parents without an end.
  for (GameObject* g = target; g; g = g->parent_) {
    if (g == &self) {
      Log::Error("Cannot parent '{}' under its own descendant '{}'.", self.path(), target->path());
      return;
    }
  }
  // Read before the move, because world() works through the parent the object has at that moment.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  Runtime& rt = Runtime::Current();
  auto& fromList = self.parent_ ? self.parent_->children_ : rt.lifecycle().roots();
  auto it = std::find_if(fromList.begin(), fromList.end(), [&](const auto& p) { return p.get() == &self; });
  // Ownership is taken out first, as erasing a filled entry would destroy the object being moved.
  std::unique_ptr<GameObject> owned = std::move(*it);
  fromList.erase(it);
  auto& toList = target ? target->children_ : rt.lifecycle().roots();
  toList.push_back(std::move(owned));
  self.parent_ = target;

  if (worldPositionStays) {
    Transform* p = parent();
    if (p) {
      localRotation_ = p->rotation().Inverse() * worldRot;
      Vector3 ps = p->lossyScale();
      auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
      SetLocalPosition(p->InverseTransformPoint(worldPos));  // virtual: rect transforms derive it
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  worldDirty_ = false;
  MarkWorldDirty();
  ParentChanged();

  bool parentActive = !target || target->activeInHierarchy_;
  bool shouldBeActive = parentActive && self.activeSelf_;
  // In a load batch only this object's flag is set, and neither tree call runs.
  if (!rt.inLoadBatch()) {
    if (shouldBeActive && !self.activeInHierarchy_) rt.lifecycle().ActivateTree(&self);
    if (!shouldBeActive && self.activeInHierarchy_) rt.lifecycle().DeactivateTree(&self);
  } else {
    self.activeInHierarchy_ = shouldBeActive;
  }
  // Goes by index and reads the size anew, so a hook that adds a component cannot invalidate the
  // loop.
  for (size_t i = 0; i < self.components_.size(); ++i) {
    Component* c = self.components_[i].get();
    if (c->awoken_) GuardedCall("OnTransformParentChanged", c, [c] { c->OnTransformParentChanged(); });
  }
}

int Transform::childCount() const { return gameObject().childCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* c = gameObject().GetChild(index);
  return c ? &c->transform() : nullptr;
}

// An empty path gives this transform itself, which also makes "a/" find the same child as "a".
Transform* Transform::Find(std::string_view path) const {
  const GameObject* g = &gameObject();
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    g = g->FindChild(part);
    if (!g) return nullptr;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return &g->transform();
}

int Transform::GetSiblingIndex() const {
  const GameObject& self = gameObject();
  const auto& list = self.parent_ ? self.parent_->children_ : Runtime::Current().lifecycle().roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &self) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject& self = gameObject();
  auto& list = self.parent_ ? self.parent_->children_ : Runtime::Current().lifecycle().roots();
  int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  // The index counts after the removal: moving A to 2 in A B C D leaves B C D, then B C A D.
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
  GameObject& self = gameObject();
  auto& list = self.parent_ ? self.parent_->children_ : Runtime::Current().lifecycle().roots();
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// A transform counts as a child of itself, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

}  // namespace engine
