/*
 * Walks the live object tree and writes each GameObject as a JSON node, depth first. Transforms
 * and components describe themselves through the same field functions the loader uses, here with a
 * visitor in Save mode, and one PathContext is shared by the whole dump.
 */
#include "engine/core/SceneDump.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/ScenePath.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

nlohmann::json DumpNode(const GameObject& g, PathContext& context) {
  nlohmann::json node = {{"name", g.name()}, {"active", g.activeSelf()}};
  // Values equal to the default are left out, here and for enabled and empty lists, to keep dumps
  // short.
  if (g.tag() != "Untagged") node["tag"] = g.tag();
  Transform& t = g.transform();
  const TransformKind& kind = TypeRegistry::TransformKindOf(t);
  nlohmann::json block = nlohmann::json::object();
  FieldVisitor tv(FieldVisitor::Mode::Save, block, context, {"dump", kind.key, g.path()});
  kind.fields(t, tv);
  node[kind.key] = std::move(block);

  nlohmann::json components = nlohmann::json::array();
  // Starts at 1 because the transform, at index 0, has already been written under its own key.
  for (std::size_t i = 1; i < g.components().size(); ++i) {
    Component& c = *g.components()[i];
    nlohmann::json entry = nlohmann::json::object();
    FieldVisitor v(FieldVisitor::Mode::Save, entry, context, {"dump", TypeRegistry::NameOf(c), g.path()});
    c.Fields(v);
    // Added after the fields, under a name that starts with a dollar sign like the loader's other
    // control keys.
    entry["$type"] = TypeRegistry::NameOf(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->enabled()) entry["$enabled"] = false;
    components.push_back(std::move(entry));
  }
  if (!components.empty()) node["components"] = std::move(components);

  nlohmann::json children = nlohmann::json::array();
  for (GameObject* child : g.Children()) children.push_back(DumpNode(*child, context));
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

}  // namespace

nlohmann::json DumpScene() {
  PathContext context("dump", nullptr);
  nlohmann::json roots = nlohmann::json::array();
  for (const auto& root : Runtime::Current().roots()) roots.push_back(DumpNode(*root, context));
  return {{"roots", std::move(roots)}};
}

nlohmann::json DumpObject(const GameObject& object) {
  PathContext context("dump", nullptr);
  return DumpNode(object, context);
}

}  // namespace engine
