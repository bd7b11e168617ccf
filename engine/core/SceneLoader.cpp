#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/ScenePath.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

using nlohmann::json;
constexpr int kMaxDepth = 64;

// Builds nodes inside a load batch; fields are applied once every object exists.
class SceneBuilder {
 public:
  explicit SceneBuilder(Runtime::LoadKind kind) : runtime_(Runtime::Current()) { runtime_.BeginLoadBatch(kind); }
  ~SceneBuilder() { runtime_.EndLoadBatch(); }
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  PathContext& NewScope(std::string file, GameObject* root) { return scopes_.emplace_back(std::move(file), root); }
  GameObject* BuildNode(const json& node, GameObject* parent, PathContext& scope, int depth);
  GameObject* BuildPrefab(const std::string& path, GameObject* parent, const std::string& from, int depth);
  GameObject* BuildPrefabDocument(const json& doc, const std::string& path, GameObject* parent, int depth);
  void ApplyFields();

 private:
  struct Pending {
    Ref<Component> target;
    const json* node;
    PathContext* scope;
    bool transform;
    bool isOverride;
  };

  void ApplyObjectKeys(const json& node, GameObject& g, PathContext& scope, bool isOverride);
  void AddComponentEntry(const json& entry, GameObject& g, PathContext& scope);
  void ApplyOverride(const json& entry, GameObject& root, PathContext& scope);

  Runtime& runtime_;
  std::deque<PathContext> scopes_;
  std::vector<Pending> pending_;
  std::vector<std::string> prefabStack_;
};

void WarnKey(const PathContext& scope, const GameObject& g, std::string_view key, std::string_view what) {
  Log::Warning("'{}': '{}' key '{}' {}.", scope.file(), g.path(), key, what);
}

GameObject* SceneBuilder::BuildNode(const json& node, GameObject* parent, PathContext& scope, int depth) {
  if (depth > kMaxDepth) {
    Log::Error("'{}': nodes nest deeper than {}; the rest is skipped.", scope.file(), kMaxDepth);
    return nullptr;
  }
  if (!node.is_object()) {
    Log::Error("'{}': a node must be an object; skipped.", scope.file());
    return nullptr;
  }
  GameObject* g = nullptr;
  auto prefab = node.find("prefab");
  if (prefab != node.end()) {
    if (!prefab->is_string()) {
      Log::Error("'{}': \"prefab\" must be an asset path; node skipped.", scope.file());
      return nullptr;
    }
    g = BuildPrefab(prefab->get<std::string>(), parent, scope.file(), depth + 1);
    if (!g) return nullptr;
  } else {
    std::string name = "GameObject";
    if (auto n = node.find("name"); n != node.end() && n->is_string()) name = n->get<std::string>();
    const TransformKind* kind = TypeRegistry::FindTransform("transform");
    if (node.contains("rect")) {
      if (const TransformKind* rect = TypeRegistry::FindTransform("rect")) {
        kind = rect;
      } else {
        Log::Warning("'{}': no \"rect\" transform is registered; '{}' gets a plain transform.", scope.file(), name);
      }
    }
    g = GameObject::CreateWith(name, parent, kind ? kind->create() : std::make_unique<Transform>());
  }
  ApplyObjectKeys(node, *g, scope, false);
  if (auto list = node.find("components"); list != node.end()) {
    if (list->is_array()) {
      for (const json& entry : *list) AddComponentEntry(entry, *g, scope);
    } else {
      WarnKey(scope, *g, "components", "expects a list");
    }
  }
  if (auto list = node.find("overrides"); list != node.end()) {
    if (list->is_array() && prefab != node.end()) {
      for (const json& entry : *list) ApplyOverride(entry, *g, scope);
    } else {
      WarnKey(scope, *g, "overrides", "expects a list on a prefab node");
    }
  }
  if (auto list = node.find("children"); list != node.end()) {
    if (list->is_array()) {
      for (const json& child : *list) BuildNode(child, g, scope, depth + 1);
    } else {
      WarnKey(scope, *g, "children", "expects a list");
    }
  }
  return g;
}

void SceneBuilder::ApplyObjectKeys(const json& node, GameObject& g, PathContext& scope, bool isOverride) {
  static const std::vector<std::string> known = {"name",       "active",   "tag",    "rect",     "transform",
                                                 "components", "children", "prefab", "overrides"};
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    const json& value = it.value();
    if (key == "name") {
      if (value.is_string()) {
        g.SetName(value.get<std::string>());
      } else {
        WarnKey(scope, g, key, "expects a text");
      }
    } else if (key == "tag") {
      if (value.is_string()) {
        g.SetTag(value.get<std::string>());
      } else {
        WarnKey(scope, g, key, "expects a text");
      }
    } else if (key == "active") {
      if (value.is_boolean()) {
        g.SetActive(value.get<bool>());
      } else {
        WarnKey(scope, g, key, "expects true or false");
      }
    } else if (key == "rect" || key == "transform") {
      const TransformKind& kind = TypeRegistry::TransformKindOf(g.transform());
      if (kind.key != key) {
        WarnKey(scope, g, key, "does not match its transform (\"" + kind.key + "\")");
      } else if (!value.is_object()) {
        WarnKey(scope, g, key, "expects an object");
      } else {
        pending_.push_back({Ref<Component>(&g.transform()), &value, &scope, true, false});
      }
    } else if (isOverride ? key != "path" && key[0] != '$'
                          : std::find(known.begin(), known.end(), key) == known.end()) {
      WarnKey(scope, g, key, "is unknown");
    }
  }
}

void SceneBuilder::AddComponentEntry(const json& entry, GameObject& g, PathContext& scope) {
  if (!entry.is_object() || !entry.contains("$type") || !entry["$type"].is_string()) {
    Log::Error("'{}': a component on '{}' has no \"$type\"; skipped.", scope.file(), g.path());
    return;
  }
  const std::string& type = entry["$type"].get_ref<const std::string&>();
  const TypeInfo* info = TypeRegistry::Find(type);
  if (!info || !info->create) {
    Log::Error("'{}': unknown component type '{}' on '{}'; skipped.", scope.file(), type, g.path());
    return;
  }
  Component* c = g.AddComponentOwned(info->create());
  if (auto enabled = entry.find("$enabled"); enabled != entry.end()) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (b && enabled->is_boolean()) b->SetEnabled(enabled->get<bool>());
  }
  pending_.push_back({Ref<Component>(c), &entry, &scope, false, false});
}

void SceneBuilder::ApplyOverride(const json& entry, GameObject& root, PathContext& scope) {
  if (!entry.is_object()) {
    Log::Warning("'{}': an override of '{}' must be an object; skipped.", scope.file(), root.path());
    return;
  }
  std::string path;
  if (auto p = entry.find("path"); p != entry.end() && p->is_string()) path = p->get<std::string>();
  GameObject* target = path.empty() ? &root : ScenePath::Resolve(path, &root);
  if (!target || path.starts_with('/')) {
    Log::Warning("'{}': override path '{}' not found under '{}'; skipped.", scope.file(), path, root.path());
    return;
  }
  auto spec = entry.find("$component");
  if (spec == entry.end()) {
    ApplyObjectKeys(entry, *target, scope, true);
    return;
  }
  Component* c =
      spec->is_string() ? ScenePath::ResolveComponent(*target, spec->get_ref<const std::string&>()) : nullptr;
  if (!c) {
    Log::Warning("'{}': override component {} not found on '{}'; skipped.", scope.file(), spec->dump(), target->path());
    return;
  }
  pending_.push_back({Ref<Component>(c), &entry, &scope, false, true});
}

GameObject* SceneBuilder::BuildPrefab(const std::string& path, GameObject* parent, const std::string& from, int depth) {
  if (std::find(prefabStack_.begin(), prefabStack_.end(), path) != prefabStack_.end()) {
    Log::Error("'{}': prefab '{}' contains itself; skipped.", from, path);
    return nullptr;
  }
  Prefab* prefab = Prefab::Load(path);
  if (!prefab) {
    Log::Error("'{}': missing prefab '{}'.", from, path);
    return nullptr;
  }
  return BuildPrefabDocument(prefab->document(), path, parent, depth);
}

GameObject* SceneBuilder::BuildPrefabDocument(const json& doc, const std::string& path, GameObject* parent, int depth) {
  PathContext& scope = NewScope(path, nullptr);
  prefabStack_.push_back(path);
  GameObject* root = BuildNode(doc, parent, scope, depth);
  prefabStack_.pop_back();
  scope.SetRoot(root);
  return root;
}

void SceneBuilder::ApplyFields() {
  static const std::vector<std::string> overrideKeys = {"path"};
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const Pending p = pending_[i];
    Component* c = p.target.Get();
    if (!c) continue;
    FieldVisitor v(FieldVisitor::Mode::Load, const_cast<json&>(*p.node), *p.scope, {p.scope->file(), {}, {}, c});
    try {
      if (p.transform) {
        auto& t = static_cast<Transform&>(*c);
        TypeRegistry::TransformKindOf(t).fields(t, v);
      } else {
        c->Fields(v);
      }
    } catch (const std::exception& e) {
      Log::Error("'{}': reading {} on '{}': {}", p.scope->file(), TypeRegistry::NameOf(*c), c->path(), e.what());
    }
    v.WarnUnknownKeys(p.isOverride ? overrideKeys : std::vector<std::string>{});
  }
  pending_.clear();
}

GameObject* Finish(SceneBuilder& builder, GameObject* root) {
  Ref<GameObject> ref(root);
  builder.ApplyFields();
  if (root) root->SetName(root->name() + "(Clone)");
  return ref.Get();
}

}  // namespace

std::vector<GameObject*> LoadSceneFromJson(const nlohmann::json& scene, std::string_view file) {
  std::vector<Ref<GameObject>> roots;
  {
    SceneBuilder builder(Runtime::LoadKind::Scene);
    PathContext& scope = builder.NewScope(std::string(file), nullptr);
    auto list = scene.is_object() ? scene.find("roots") : scene.end();
    if (!scene.is_object() || list == scene.end() || !list->is_array()) {
      Log::Error("'{}': a scene needs a \"roots\" list.", file);
      return {};
    }
    for (const json& node : *list) roots.emplace_back(builder.BuildNode(node, nullptr, scope, 0));
    builder.ApplyFields();
  }
  std::vector<GameObject*> out;
  for (const auto& r : roots)
    if (r) out.push_back(r.Get());
  return out;
}

std::vector<GameObject*> LoadScene(std::string_view path) {
  std::optional<nlohmann::json> doc = AssetLink::ReadJson(path);
  if (!doc) {
    Log::Error("Scene '{}' not found.", path);
    return {};
  }
  const std::shared_ptr<void> readAhead = AssetLink::Prefetch(*doc);  // the prefabs and assets it names
  return LoadSceneFromJson(*doc, path);
}

GameObject* InstantiatePrefab(std::string_view path, GameObject* parent) {
  Ref<GameObject> root;
  {
    SceneBuilder builder(Runtime::LoadKind::Objects);
    std::string p(path);
    root = Finish(builder, builder.BuildPrefab(p, parent, p, 0));
  }
  return root.Get();
}

GameObject* Instantiate(Prefab* prefab, GameObject* parent) {
  if (!prefab) return nullptr;
  Ref<GameObject> root;
  {
    SceneBuilder builder(Runtime::LoadKind::Objects);
    root = Finish(builder, builder.BuildPrefabDocument(prefab->document(), prefab->path(), parent, 0));
  }
  return root.Get();
}

GameObject* InstantiatePrefabFromJson(const nlohmann::json& prefab, std::string_view file, GameObject* parent) {
  Ref<GameObject> root;
  {
    SceneBuilder builder(Runtime::LoadKind::Objects);
    root = Finish(builder, builder.BuildPrefabDocument(prefab, std::string(file), parent, 0));
  }
  return root.Get();
}

}  // namespace engine
