/*
 * Holds the process-wide tables through which component types are found by C++ type or by name,
 * and transform kinds by block key or type. Add fills the type tables, and each entry links to its
 * base by type, a link FindMethod follows at lookup time, so a base may be registered after its
 * derived types. GameObjects stay outside the tables and offer one built-in method. No call takes
 * a lock, so registration must not overlap with lookups on another thread.
 */
#include "engine/core/TypeRegistry.h"

#include <deque>
#include <functional>
#include <map>
#include <string_view>
#include <string>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

// Type names hashed as texts, so that a name is looked up without a copy.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

struct Registry {
  std::deque<TypeInfo> types;  // stable addresses
  // Lookups by type and by name: loading a scene asks them for every component it builds.
  std::unordered_map<std::type_index, TypeInfo*> byType;
  // The hash and std::equal_to<> must both be transparent, or find would not accept a string_view.
  std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName;
  std::vector<TransformKind> transforms;
};
// Built at the first call, so registering works even during static initialization.
Registry& R() {
  static Registry r;
  return r;
}

const BindableMethod& SetActiveMethod() {
  static const BindableMethod method = [] {
    BindableMethod m;
    m.name = "SetActive";
    m.argType = std::type_index(typeid(bool));
    m.readArg = [](const nlohmann::json& j, std::any& out, FieldVisitor& v) {
      bool value = false;
      if (!detail::ReadValue(j, value, v)) return false;
      out = value;
      return true;
    };
    m.writeArg = [](const std::any& a, FieldVisitor&) { return nlohmann::json(std::any_cast<bool>(a)); };
    m.copyArg = [](const std::any& a, FieldVisitor&) -> std::any { return std::any_cast<bool>(a); };
    // The argument must hold exactly a bool, or any_cast throws; a missing argument means false.
    m.call = [](Object& o, const std::any* arg) {
      static_cast<GameObject&>(o).SetActive(arg ? std::any_cast<bool>(*arg) : false);
    };
    return m;
  }();
  return method;
}

TransformKind PlainTransformKind() {
  TransformKind kind;
  kind.key = "transform";
  kind.type = typeid(Transform);
  kind.create = [] { return std::make_unique<Transform>(); };
  // Values are written through the setters, not straight into the fields, so that reading a block
  // also marks the world pose dirty.
  kind.fields = [](Transform& t, FieldVisitor& v) {
    v.Property("pos", t.localPosition(), [&](Vector3 p) { t.SetLocalPosition(p); });
    v.Property("rot", t.localEulerAngles(), [&](Vector3 e) { t.SetLocalEulerAngles(e); });
    v.Property("scale", t.localScale(), [&](Vector3 s) { t.SetLocalScale(s); });
  };
  return kind;
}

}  // namespace

TypeInfo& TypeRegistry::Add(TypeInfo info) {
  Registry& r = R();
  TypeInfo* entry = nullptr;
  if (auto t = r.byType.find(info.type); t != r.byType.end()) {
    entry = t->second;
  } else if (auto n = r.byName.find(info.name); n != r.byName.end()) {
    entry = n->second;
  }
  // The entry is overwritten in place, so TypeInfo pointers and builders stay valid, but its old
  // methods are freed along with pointers to them. Both old keys go first: a type registered as
  // "A" and then as "B" is no longer found as "A".
  if (entry) {  // registered again: replaced
    r.byType.erase(entry->type);
    r.byName.erase(entry->name);
    *entry = std::move(info);
  } else {
    r.types.push_back(std::move(info));
    entry = &r.types.back();
  }
  r.byType[entry->type] = entry;
  r.byName[entry->name] = entry;
  return *entry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto it = R().byName.find(name);
  return it == R().byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto it = R().byType.find(type);
  return it == R().byType.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(const Component& c) {
  const TypeInfo* info = Find(std::type_index(typeid(c)));
  return info ? info->name : ShortTypeName(typeid(c));
}

// The search starts at the object's exact type and climbs the bases, so a derived type's method
// hides a base's of the same name. It ends with null at the first unregistered type, even if a
// type further up is registered. The guard ends the climb after 64 types should the base links
// form a loop.
const BindableMethod* TypeRegistry::FindMethod(const Object& target, std::string_view name) {
  if (dynamic_cast<const GameObject*>(&target)) return name == "SetActive" ? &SetActiveMethod() : nullptr;
  const auto* c = dynamic_cast<const Component*>(&target);
  if (!c) return nullptr;
  const TypeInfo* info = Find(std::type_index(typeid(*c)));
  for (int guard = 0; info && guard < 64; ++guard) {
    for (const auto& m : info->methods)
      if (m->name == name) return m.get();
    info = info->base ? Find(*info->base) : nullptr;
  }
  return nullptr;
}

// A known key is replaced in place. A new one may make the vector reallocate, so pointers from
// FindTransform should not be kept across registrations.
void TypeRegistry::RegisterTransform(TransformKind kind) {
  for (TransformKind& existing : R().transforms) {
    if (existing.key == kind.key) {
      existing = std::move(kind);
      return;
    }
  }
  R().transforms.push_back(std::move(kind));
}

const TransformKind* TypeRegistry::FindTransform(std::string_view key) {
  for (const TransformKind& k : R().transforms)
    if (k.key == key) return &k;
  return nullptr;
}

// Only the exact type matches: an unregistered subclass gets the plain kind, even if its own base
// is registered.
const TransformKind& TypeRegistry::TransformKindOf(const Transform& t) {
  for (const TransformKind& k : R().transforms)
    if (k.type == std::type_index(typeid(t))) return k;
  static const TransformKind plain = PlainTransformKind();
  return plain;
}

void RegisterCoreTypes() {
  TypeRegistry::Register<Component>("Component", std::nullopt);
  TypeRegistry::Register<Behaviour>("Behaviour", std::type_index(typeid(Component)));
  TypeRegistry::Register<Script>("Script", std::type_index(typeid(Behaviour)));
  // Transforms come with their object (no factory): a node's transform block sets them.
  TypeInfo transform;
  transform.name = "Transform";
  transform.type = typeid(Transform);
  transform.base = std::type_index(typeid(Component));
  // The cast accepts subclasses of Transform as well, and gives false for null.
  transform.is = [](const Component* c) { return dynamic_cast<const Transform*>(c) != nullptr; };
  TypeRegistry::Add(std::move(transform));
  TypeRegistry::RegisterTransform(PlainTransformKind());
  Prefab::RegisterLoader();
}

}  // namespace engine
