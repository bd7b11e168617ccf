/*
 * Turns scene path text into objects and components, and objects back into text, so that
 * references in scene JSON can be kept as strings. Resolve walks a path segment by segment:
 * SplitIndex peels off the index and NthNamed picks the child. PathOf and ComponentSpec do the
 * reverse, and both directions must count namesakes and matching components from zero in the same
 * order, or a written reference would read back as another object. PathContext uses both halves
 * for fields.
 */
#include "engine/core/ScenePath.h"

#include <charconv>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace engine::ScenePath {
namespace {

// Splits "Name[2]" into "Name" and 2; a segment without a valid index has index 0.
std::pair<std::string_view, int> SplitIndex(std::string_view segment, char open, char close) {
  // The last opening character decides, so "Row[1][2]" gives the name "Row[1]" and index 2. A
  // malformed index, as in "Row[x]" or "Row[-1]", leaves the whole segment as the name.
  std::size_t at = segment.rfind(open);
  if (at == std::string_view::npos) return {segment, 0};
  std::string_view digits = segment.substr(at + 1);
  // With close set to 0 there is no closing character and the digits run to the end, as in
  // "Button#1".
  if (close) {
    if (digits.empty() || digits.back() != close) return {segment, 0};
    digits.remove_suffix(1);
  }
  int index = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || index < 0) return {segment, 0};
  return {segment.substr(0, at), index};
}

// The children of parent, or the scene roots.
std::vector<GameObject*> Siblings(const GameObject* parent) {
  if (parent) return parent->Children();
  std::vector<GameObject*> out;
  for (const auto& r : Runtime::Current().roots()) out.push_back(r.get());
  return out;
}

GameObject* NthNamed(const GameObject* parent, std::string_view name, int index) {
  // The index drops only on a name match, so index 2 passes over two namesakes and takes the
  // third.
  auto nth = [&](GameObject* g) { return g->name() == name && index-- == 0; };
  if (parent) {
    for (int i = 0, n = parent->childCount(); i < n; ++i)
      if (GameObject* g = parent->GetChild(i); nth(g)) return g;
    return nullptr;
  }
  for (const auto& r : Runtime::Current().roots())
    if (nth(r.get())) return r.get();
  return nullptr;
}

}  // namespace

GameObject* Resolve(std::string_view path, GameObject* root) {
  bool absolute = !path.empty() && path.front() == '/';
  if (absolute) path.remove_prefix(1);
  if (!absolute && root && (path.empty() || path == ".")) return root;
  // A bare "/" names no object, and an empty path without a root has nowhere to start.
  if (path.empty()) return nullptr;
  GameObject* at = absolute ? nullptr : root;
  while (true) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    auto [name, index] = SplitIndex(segment, '[', ']');
    at = NthNamed(at, name, index);
    // A miss must end the walk here: with a null parent, NthNamed would look for the next segment
    // among the scene roots.
    if (!at || slash == std::string_view::npos) return at;
    path.remove_prefix(slash + 1);
  }
}

Component* ResolveComponent(const GameObject& object, std::string_view spec) {
  auto [name, index] = SplitIndex(spec, '#', 0);
  const TypeInfo* info = TypeRegistry::Find(name);
  if (!info || !info->is) return nullptr;
  for (const auto& c : object.components()) {
    if (info->is(c.get()) && index-- == 0) return c.get();
  }
  return nullptr;
}

std::string PathOf(const GameObject& object) {
  std::vector<std::string> parts;
  for (const GameObject* g = &object; g; g = g->parent()) {
    int index = 0;
    for (GameObject* s : Siblings(g->parent())) {
      if (s == g) break;
      // Only earlier siblings count, so the third "Item" in "List" under "Canvas" becomes
      // "/Canvas/List/Item[2]", while the first gets no suffix.
      if (s->name() == g->name()) ++index;
    }
    parts.push_back(index ? g->name() + "[" + std::to_string(index) + "]" : g->name());
  }
  std::string out;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += "/" + *it;
  return out;
}

std::string ComponentSpec(const Component& component) {
  const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(component)));
  if (!info) return TypeRegistry::NameOf(component);
  int index = 0;
  for (const auto& c : component.gameObject().components()) {
    if (c.get() == &component) break;
    // Derived components count because ResolveComponent counts them too: a component that follows
    // one derived from its own type is written as "Type#1".
    if (info->is(c.get())) ++index;
  }
  return index ? info->name + "#" + std::to_string(index) : info->name;
}

}  // namespace engine::ScenePath

namespace engine {

PathContext::PathContext(std::string file, GameObject* root) : file_(std::move(file)), root_(root) {}

void PathContext::SetRoot(GameObject* root) { root_ = Ref<GameObject>(root); }

Object* PathContext::ReadRef(const nlohmann::json& j, Fits fits, FieldVisitor& v) {
  if (!j.is_object() || !j.contains("$ref") || !j["$ref"].is_string()) {
    v.Warn("expects {\"$ref\": path}");
    return nullptr;
  }
  const std::string& path = j["$ref"].get_ref<const std::string&>();
  GameObject* g = ScenePath::Resolve(path, root_.Get());
  if (!g) {
    v.Warn("unresolved reference '" + path + "'");
    return nullptr;
  }
  if (auto spec = j.find("$component"); spec != j.end()) {
    Component* c = spec->is_string() ? ScenePath::ResolveComponent(*g, spec->get_ref<const std::string&>()) : nullptr;
    if (!c) {
      v.Warn("unresolved reference '" + path + "' component " + spec->dump());
      return nullptr;
    }
    // A component that was named explicitly must fit the field itself; no other component is tried
    // in its place.
    if (!fits(c)) {
      v.Warn("reference '" + path + "' component " + spec->dump() + " is not of the field's type");
      return nullptr;
    }
    return c;
  }
  // Without "$component" the object itself wins if the field accepts it, otherwise its first
  // component that fits.
  if (fits(g)) return g;
  for (const auto& c : g->components())
    if (fits(c.get())) return c.get();
  v.Warn("unresolved reference '" + path + "': no component of the field's type");
  return nullptr;
}

// Null, or an object of another kind, fails both casts and is written as JSON null.
nlohmann::json PathContext::WriteRef(Object* object) {
  if (auto* g = dynamic_cast<GameObject*>(object)) return {{"$ref", ScenePath::PathOf(*g)}};
  if (auto* c = dynamic_cast<Component*>(object))
    return {{"$ref", ScenePath::PathOf(c->gameObject())}, {"$component", ScenePath::ComponentSpec(*c)}};
  return nullptr;
}

Asset* PathContext::ReadAsset(const nlohmann::json& j, std::type_index type, FieldVisitor& v) {
  return detail::ReadAssetByPath(j, type, v);
}

nlohmann::json PathContext::WriteAsset(const Asset* asset) { return {{"$asset", asset->path()}}; }

}  // namespace engine
