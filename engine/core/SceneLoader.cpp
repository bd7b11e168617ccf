/*
 * Builds GameObjects from scene and prefab JSON in two passes. The first creates the tree and its
 * components and queues their field data; the second reads the fields, when references can find
 * objects that come later in the document. A SceneBuilder holds a load batch open for its whole
 * life, so components wake after their fields are set, when it is destroyed. The entry points
 * therefore keep the builder in an inner block and hold results as Ref, since waking code may
 * destroy them. Bad input is logged and skipped, and the rest still loads.
 */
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
// Depth starts at 0 and the test is greater-than, so depth 64 is still built and 65 is refused.
// Entering a prefab also costs one level.
constexpr int kMaxDepth = 64;

// Builds nodes inside a load batch; fields are applied once every object exists.
class SceneBuilder {
 public:
  // Pairs with the destructor, so the batch is closed on early returns and exceptions too.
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
  // Field data waiting for the second pass. The node and scope are plain pointers, so the JSON
  // document must stay alive and unchanged until ApplyFields has run.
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
  // A deque, because growing it at the end leaves existing elements where they are; pending_ and
  // the callers keep references to them.
  std::deque<PathContext> scopes_;
  std::vector<Pending> pending_;
  // Paths of the prefabs being built right now, outermost first, used to detect a prefab that
  // contains itself.
  std::vector<std::string> prefabStack_;
};

// The keys a node may have.
enum class NodeKey { Other, Name, Active, Tag, Rect, Transform, Components, Children, Prefab, Overrides };

NodeKey KeyOf(std::string_view key) {
  static constexpr std::pair<std::string_view, NodeKey> kKeys[] = {
      {"name", NodeKey::Name},         {"active", NodeKey::Active},       {"tag", NodeKey::Tag},
      {"rect", NodeKey::Rect},         {"transform", NodeKey::Transform}, {"components", NodeKey::Components},
      {"children", NodeKey::Children}, {"prefab", NodeKey::Prefab},       {"overrides", NodeKey::Overrides}};
  for (const auto& [text, kind] : kKeys)
    if (key == text) return kind;
  return NodeKey::Other;
}

// The members of a node that shape what is built, found in one pass over its keys.
struct NodeParts {
  const json* name = nullptr;
  const json* prefab = nullptr;
  const json* components = nullptr;
  const json* overrides = nullptr;
  const json* children = nullptr;
  bool rect = false;
};

// The pointers lead into the node itself. For rect just its presence matters here, because it
// decides which transform is created.
NodeParts PartsOf(const json& node) {
  NodeParts parts;
  for (auto it = node.begin(); it != node.end(); ++it) {
    switch (KeyOf(it.key())) {
      case NodeKey::Name: parts.name = &*it; break;
      case NodeKey::Prefab: parts.prefab = &*it; break;
      case NodeKey::Components: parts.components = &*it; break;
      case NodeKey::Overrides: parts.overrides = &*it; break;
      case NodeKey::Children: parts.children = &*it; break;
      case NodeKey::Rect: parts.rect = true; break;
      default: break;
    }
  }
  return parts;
}

void WarnKey(const PathContext& scope, const GameObject& g, std::string_view key, std::string_view what) {
  Log::Warning("'{}': '{}' key '{}' {}.", scope.file(), g.path(), key, what);
}

// Creates the object or its prefab first, then applies object keys, components, overrides and
// children in that order. Returns null when the node itself cannot be built; a failed child is
// logged and its siblings go on.
GameObject* SceneBuilder::BuildNode(const json& node, GameObject* parent, PathContext& scope, int depth) {
  if (depth > kMaxDepth) {
    Log::Error("'{}': nodes nest deeper than {}; the rest is skipped.", scope.file(), kMaxDepth);
    return nullptr;
  }
  if (!node.is_object()) {
    Log::Error("'{}': a node must be an object; skipped.", scope.file());
    return nullptr;
  }
  const NodeParts parts = PartsOf(node);
  GameObject* g = nullptr;
  if (const json* prefab = parts.prefab) {
    if (!prefab->is_string()) {
      Log::Error("'{}': \"prefab\" must be an asset path; node skipped.", scope.file());
      return nullptr;
    }
    // The prefab queues its own field data during this call, before anything this node adds. Since
    // the queue is read in order, the node's values are applied later and win.
    g = BuildPrefab(prefab->get<std::string>(), parent, scope.file(), depth + 1);
    if (!g) return nullptr;
  } else {
    std::string name = "GameObject";
    if (parts.name && parts.name->is_string()) name = parts.name->get<std::string>();
    const TransformKind* kind = TypeRegistry::FindTransform("transform");
    if (parts.rect) {
      if (const TransformKind* rect = TypeRegistry::FindTransform("rect")) {
        kind = rect;
      } else {
        Log::Warning("'{}': no \"rect\" transform is registered; '{}' gets a plain transform.", scope.file(), name);
      }
    }
    // Falls back to a plain Transform when no kind is registered.
    g = GameObject::CreateWith(name, parent, kind ? kind->create() : std::make_unique<Transform>());
  }
  ApplyObjectKeys(node, *g, scope, false);
  if (const json* list = parts.components) {
    if (list->is_array()) {
      for (const json& entry : *list) AddComponentEntry(entry, *g, scope);
    } else {
      WarnKey(scope, *g, "components", "expects a list");
    }
  }
  // Handled before this node's children are built, so an override path is looked up among what the
  // prefab brought in, not among children added here.
  if (const json* list = parts.overrides) {
    if (list->is_array() && parts.prefab) {
      for (const json& entry : *list) ApplyOverride(entry, *g, scope);
    } else {
      WarnKey(scope, *g, "overrides", "expects a list on a prefab node");
    }
  }
  if (const json* list = parts.children) {
    if (list->is_array()) {
      for (const json& child : *list) BuildNode(child, g, scope, depth + 1);
    } else {
      WarnKey(scope, *g, "children", "expects a list");
    }
  }
  return g;
}

// Names, tags and active flags take effect at once, while transform data is queued. Serves both
// whole nodes and overrides that name no component.
void SceneBuilder::ApplyObjectKeys(const json& node, GameObject& g, PathContext& scope, bool isOverride) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string& key = it.key();
    const json& value = it.value();
    switch (KeyOf(key)) {
      case NodeKey::Name:
        if (value.is_string()) {
          g.SetName(value.get<std::string>());
        } else {
          WarnKey(scope, g, key, "expects a text");
        }
        break;
      case NodeKey::Tag:
        if (value.is_string()) {
          g.SetTag(value.get<std::string>());
        } else {
          WarnKey(scope, g, key, "expects a text");
        }
        break;
      case NodeKey::Active:
        if (value.is_boolean()) {
          g.SetActive(value.get<bool>());
        } else {
          WarnKey(scope, g, key, "expects true or false");
        }
        break;
      case NodeKey::Rect:
      case NodeKey::Transform: {
        const TransformKind& kind = TypeRegistry::TransformKindOf(g.transform());
        // The kind was fixed at creation, so a "transform" block on an object with a rect is
        // reported, not converted.
        if (kind.key != key) {
          WarnKey(scope, g, key, "does not match its transform (\"" + kind.key + "\")");
        } else if (!value.is_object()) {
          WarnKey(scope, g, key, "expects an object");
        } else {
          // Not marked as an override even inside one: the queued value is the inner block, where
          // a "path" key would be unknown.
          pending_.push_back({Ref<Component>(&g.transform()), &value, &scope, true, false});
        }
        break;
      }
      case NodeKey::Other:
        // An override may carry "path" and keys starting with a dollar sign, which steer the
        // lookup; on a normal node they are reported.
        if (!isOverride || (key != "path" && key[0] != '$')) WarnKey(scope, g, key, "is unknown");
        break;
      default:  // what BuildNode reads; nothing an override may name
        if (isOverride) WarnKey(scope, g, key, "is unknown");
        break;
    }
  }
}

void SceneBuilder::AddComponentEntry(const json& entry, GameObject& g, PathContext& scope) {
  // An entry that is not an object takes the same way out as one without a type.
  auto named = entry.is_object() ? entry.find("$type") : entry.end();
  if (named == entry.end() || !named->is_string()) {
    Log::Error("'{}': a component on '{}' has no \"$type\"; skipped.", scope.file(), g.path());
    return;
  }
  const std::string& type = named->get_ref<const std::string&>();
  const TypeInfo* info = TypeRegistry::Find(type);
  if (!info || !info->create) {
    Log::Error("'{}': unknown component type '{}' on '{}'; skipped.", scope.file(), type, g.path());
    return;
  }
  // The component exists from here on with default values, so references and overrides can find it
  // before its fields are read.
  Component* c = g.AddComponentOwned(info->create());
  if (auto enabled = entry.find("$enabled"); enabled != entry.end()) {
    auto* b = dynamic_cast<Behaviour*>(c);
    // On a component that is not a Behaviour, or with a value that is not a boolean, the key has
    // no effect.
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
  // A missing, empty or non-text path means the prefab's root.
  GameObject* target = path.empty() ? &root : ScenePath::Resolve(path, &root);
  // A path starting with a slash is refused even if it resolves, since overrides are written
  // relative to the prefab.
  if (!target || path.starts_with('/')) {
    Log::Warning("'{}': override path '{}' not found under '{}'; skipped.", scope.file(), path, root.path());
    return;
  }
  auto spec = entry.find("$component");
  // Without "$component" the entry changes the object itself: {"path": "Body", "active": false}
  // switches off Body.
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
  // If A holds B and B names A again, the stack is A, B when A comes up, and it is refused. Two
  // copies side by side are fine, because each path is popped after its build.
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
  // Pushed here rather than in BuildPrefab, so that prefabs started directly from a document are
  // covered by the check as well.
  prefabStack_.push_back(path);
  GameObject* root = BuildNode(doc, parent, scope, depth);
  prefabStack_.pop_back();
  // The root does not exist until BuildNode returns. Queued entries point to this scope, so they
  // see the root when their fields are read.
  scope.SetRoot(root);
  return root;
}

void SceneBuilder::ApplyFields() {
  static const std::vector<std::string> overrideKeys = {"path"};
  // Queue order matters: a prefab's values come first and overrides after them, so the last write
  // stands.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const Pending p = pending_[i];
    Component* c = p.target.Get();
    // Skips a component that was destroyed since it was queued.
    if (!c) continue;
    // The visitor takes a mutable json because the same class also writes in Save mode.
    FieldVisitor v(FieldVisitor::Mode::Load, const_cast<json&>(*p.node), *p.scope, {p.scope->file(), {}, {}, c});
    try {
      if (p.transform) {
        auto& t = static_cast<Transform&>(*c);
        TypeRegistry::TransformKindOf(t).fields(t, v);
      } else {
        c->Fields(v);
      }
    } catch (const std::exception& e) {
      // A failure ends the reading of this one component, which keeps the fields read so far; the
      // loop goes on with the next.
      Log::Error("'{}': reading {} on '{}': {}", p.scope->file(), TypeRegistry::NameOf(*c), c->path(), e.what());
    }
    // In an override the "path" key sits next to the fields, so it must be listed as known.
    v.WarnUnknownKeys(p.isOverride ? overrideKeys : std::vector<std::string>{});
  }
  pending_.clear();
}

// Shared last step of the instantiate functions. The suffix is added after the fields are read, so
// a prefab root named Coin becomes Coin(Clone); a build that failed gives null.
GameObject* Finish(SceneBuilder& builder, GameObject* root) {
  Ref<GameObject> ref(root);
  builder.ApplyFields();
  if (root) root->SetName(root->name() + "(Clone)");
  return ref.Get();
}

}  // namespace

std::vector<GameObject*> LoadSceneFromJson(const nlohmann::json& scene, std::string_view file) {
  // Closing the batch below can run Awake and OnEnable, which may destroy roots. Refs notice that,
  // and also drop nodes that could not be built, so the result holds live objects.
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
  // Held until the function returns, so it covers the whole load.
  const std::shared_ptr<void> readAhead = AssetLink::Prefetch(*doc);  // the prefabs and assets it names
  return LoadSceneFromJson(*doc, path);
}

GameObject* InstantiatePrefab(std::string_view path, GameObject* parent) {
  Ref<GameObject> root;
  {
    SceneBuilder builder(Runtime::LoadKind::Objects);
    // The path serves as both the prefab to load and the source named in error messages.
    std::string p(path);
    root = Finish(builder, builder.BuildPrefab(p, parent, p, 0));
  }
  return root.Get();
}

// Starts from a prefab already in hand, so there is no lookup by path; a null prefab gives null.
GameObject* Instantiate(Prefab* prefab, GameObject* parent) {
  if (!prefab) return nullptr;
  Ref<GameObject> root;
  {
    SceneBuilder builder(Runtime::LoadKind::Objects);
    root = Finish(builder, builder.BuildPrefabDocument(prefab->document(), prefab->path(), parent, 0));
  }
  return root.Get();
}

// The file name labels messages and also enters the cycle check, so a document that names its own
// file as a nested prefab has that node skipped.
GameObject* InstantiatePrefabFromJson(const nlohmann::json& prefab, std::string_view file, GameObject* parent) {
  Ref<GameObject> root;
  {
    SceneBuilder builder(Runtime::LoadKind::Objects);
    root = Finish(builder, builder.BuildPrefabDocument(prefab, std::string(file), parent, 0));
  }
  // Read after the batch has closed: null if the object was destroyed while waking.
  return root.Get();
}

}  // namespace engine
