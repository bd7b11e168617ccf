/*
 * Copies a live object tree in two passes inside one load batch. CopyTree first creates all the
 * objects and components and records which copy stands for which original. Field values follow
 * pair by pair, so a reference to a part later in the tree already has its copy to point to.
 * Values go over a direct tape, or through JSON when that is asked for or the tape is incomplete.
 * The batch holds back Awake and OnEnable until EndLoadBatch.
 */
#include "engine/core/Instantiate.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

using nlohmann::json;

// Objects of the original subtree to their copies.
class CloneRemap final : public ObjectRemap {
 public:
  // Keyed by objects and components alike, since a field may refer to either.
  std::unordered_map<const Object*, Object*> copies;
  Object* Map(Object* original) const override {
    auto it = copies.find(original);
    return it != copies.end() ? it->second : original;
  }
};

// The JSON path, for a component whose fields the direct copy could not follow: values go
// through a JSON tape, references and assets by identity, remapped into the copy on read.
class CloneContext final : public FieldContext {
 public:
  explicit CloneContext(const CloneRemap& remap) : remap_(remap) {}

  Object* ReadRef(const json& j, Fits fits, FieldVisitor&) override {
    // References are stored as positions, such as {"$clone": 3}. Anything else becomes
    // objects_.size(), which fails the range check and reads as null.
    std::size_t i = j.is_object() && j.contains("$clone") ? j["$clone"].get<std::size_t>() : objects_.size();
    if (i >= objects_.size()) return nullptr;
    Object* o = remap_.Map(objects_[i]);
    return fits(o) ? o : nullptr;
  }
  json WriteRef(Object* object) override {
    // Each write adds an entry, even for an object already listed, so the index is simply the
    // position just filled.
    objects_.push_back(object);
    return {{"$clone", objects_.size() - 1}};
  }
  Asset* ReadAsset(const json& j, std::type_index, FieldVisitor&) override {
    std::size_t i = j.is_object() && j.contains("$cloneAsset") ? j["$cloneAsset"].get<std::size_t>() : assets_.size();
    return i < assets_.size() ? assets_[i] : nullptr;
  }
  // Assets are not remapped: original and copy share the same asset.
  json WriteAsset(const Asset* asset) override {
    assets_.push_back(const_cast<Asset*>(asset));
    return {{"$cloneAsset", assets_.size() - 1}};
  }

 private:
  const CloneRemap& remap_;
  std::vector<Object*> objects_;
  std::vector<Asset*> assets_;
};

struct Pair {
  Component* from;
  // A Ref, so that a copy destroyed before its turn is skipped.
  Ref<Component> to;
};

void VisitFields(Component& c, FieldVisitor& v) {
  if (auto* t = dynamic_cast<Transform*>(&c)) {
    TypeRegistry::TransformKindOf(*t).fields(*t, v);
  } else {
    c.Fields(v);
  }
}

std::unique_ptr<Transform> NewTransformLike(const GameObject& original) {
  const Transform& transform = original.transform();
  const TransformKind& kind = TypeRegistry::TransformKindOf(transform);
  // The kind found is not the transform's exact type, so the copy loses what the subclass adds.
  if (kind.type != std::type_index(typeid(transform)))
    Log::Warning("Instantiate: the transform of '{}' is not a registered kind; the copy gets a plain one.",
                 original.path());
  return kind.create();
}

GameObject* CopyTree(const GameObject& original, GameObject* parent, CloneRemap& context, std::vector<Pair>& pairs) {
  GameObject* copy = GameObject::CreateWith(original.name(), parent, NewTransformLike(original));
  copy->SetTag(original.tag());
  copy->SetLayer(original.layer());
  context.copies[&original] = copy;
  context.copies[&original.transform()] = &copy->transform();
  pairs.push_back({&original.transform(), Ref<Component>(&copy->transform())});
  // Entry 0 is the transform, which CreateWith has already made.
  for (std::size_t i = 1; i < original.components().size(); ++i) {
    Component& c = *original.components()[i];
    const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(c)));
    // Without a factory the component is left out. It gets no remap entry either, so references to
    // it stay on the original.
    if (!info || !info->create) {
      Log::Warning("Instantiate: {} on '{}' is not a registered type; not copied.", TypeRegistry::NameOf(c),
                   original.path());
      continue;
    }
    Component* d = copy->AddComponentOwned(info->create());
    auto* from = dynamic_cast<Behaviour*>(&c);
    // Set before the batch ends, so that the wake does not run OnEnable on a behaviour that is
    // disabled in the original.
    if (auto* to = dynamic_cast<Behaviour*>(d); from && to) to->SetEnabled(from->enabled());
    context.copies[&c] = d;
    pairs.push_back({&c, Ref<Component>(d)});
  }
  for (GameObject* child : original.Children()) CopyTree(*child, copy, context, pairs);
  // Comes after the children, so the flags of the finished branch are recomputed; inside the batch
  // this runs no hooks.
  copy->SetActive(original.activeSelf());
  return copy;
}

void CopyThroughJson(Component& from, Component& to, const CloneRemap& remap) {
  // One context serves both passes, because the indices written by Save are looked up in its lists
  // by Load.
  CloneContext context(remap);
  json tape = json::object();
  const FieldSite site{"Instantiate", {}, {}, &from};
  FieldVisitor save(FieldVisitor::Mode::Save, tape, context, site);
  VisitFields(from, save);
  FieldVisitor load(FieldVisitor::Mode::Load, tape, context, site);
  VisitFields(to, load);
}

}  // namespace

GameObject* Instantiate(GameObject* original, GameObject* parent) {
  return Instantiate(original, parent, CopyPath::Direct);
}

GameObject* Instantiate(GameObject* original, GameObject* parent, CopyPath path) {
  if (!original || !original->IsAlive()) return nullptr;
  Runtime& runtime = Runtime::Current();
  // Held as a Ref because waking the copy may destroy it; the function then returns null.
  Ref<GameObject> result;
  runtime.BeginLoadBatch(Runtime::LoadKind::Objects);
  try {
    CloneRemap remap;
    std::vector<Pair> pairs;
    GameObject* copy = CopyTree(*original, parent, remap, pairs);
    copy->SetName(original->name() + "(Clone)");
    result = copy;
    FieldCopyTape tape;
    for (const Pair& p : pairs) {
      Component* to = p.to.Get();
      if (!to) continue;
      if (path == CopyPath::Json) {
        CopyThroughJson(*p.from, *to, remap);
        continue;
      }
      // One tape is reused for all pairs, so the values of the previous component must go first.
      tape.Clear();
      FieldVisitor collect(FieldVisitor::Mode::Collect, tape, remap);
      VisitFields(*p.from, collect);
      FieldVisitor apply(FieldVisitor::Mode::Apply, tape, remap);
      VisitFields(*to, apply);
      // Fields declared by state rather than by type: the JSON path sets them all again.
      if (!tape.Complete()) CopyThroughJson(*p.from, *to, remap);
    }
  } catch (const std::exception& e) {
    // After a failure the code still reaches EndLoadBatch. Skipping it would leave the batch depth
    // above zero, and components attached later would never wake.
    Log::Error("Instantiate of '{}': {}", original->path(), e.what());
  }
  runtime.EndLoadBatch();
  return result.Get();
}

}  // namespace engine
