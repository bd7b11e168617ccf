/*
 * Holds the non-template half of field loading and saving: building a visitor over a JSON node or
 * a tape, wording its messages, and parsing the basic JSON shapes. On a load, Field finds a key,
 * sets the label and reaches a reader here through ReadValue. The bool readers either fill out and
 * return true, or warn through the visitor and return false with out untouched, so a bad entry
 * keeps the field's old value. UnknownKeys must run after the target's Fields, because it reports
 * what that pass did not ask for.
 */
#include "engine/core/FieldVisitor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

FieldVisitor::FieldVisitor(Mode mode, nlohmann::json& node, FieldContext& context, FieldSite site, std::string prefix)
    : mode_(mode), node_(&node), context_(&context), site_(std::move(site)), prefix_(std::move(prefix)) {
  // A load leaves a non-object node as it is; Field then returns early and every member keeps its
  // value.
  if (mode_ == Mode::Save && !node_->is_object()) *node_ = nlohmann::json::object();
}

// node_ and context_ stay null here, so context() and Nested must not be used in Collect or Apply.
FieldVisitor::FieldVisitor(Mode mode, FieldCopyTape& tape, const ObjectRemap& remap)
    : mode_(mode), tape_(&tape), remap_(&remap) {}

std::vector<std::string> FieldVisitor::UnknownKeys(const std::vector<std::string>& ignored) const {
  std::vector<std::string> out;
  if (mode_ != Mode::Load || !node_->is_object()) return out;
  for (auto it = node_->begin(); it != node_->end(); ++it) {
    const std::string& key = it.key();
    if (!key.empty() && key[0] == '$') continue;
    // Compares addresses, not text: Field stored pointers to this node's own keys, so the node
    // must not lose or replace keys between the two passes.
    if (std::find(found_.begin(), found_.end(), &key) != found_.end()) continue;
    if (std::find(ignored.begin(), ignored.end(), key) != ignored.end()) continue;
    out.push_back(key);
  }
  return out;
}

std::string FieldVisitor::Owner() const {
  return site_.component ? TypeRegistry::NameOf(*site_.component) : site_.owner;
}

std::string FieldVisitor::OwnerPath() const { return site_.component ? site_.component->path() : site_.path; }

void FieldVisitor::WarnUnknownKeys(const std::vector<std::string>& ignored) const {
  for (const std::string& key : UnknownKeys(ignored))
    Log::Warning("'{}': {} on '{}' has no field '{}{}'.", site_.file, Owner(), OwnerPath(), prefix_, key);
}

void FieldVisitor::Warn(std::string_view what) const {
  Log::Warning("'{}': {} on '{}', field '{}': {}.", site_.file, Owner(), OwnerPath(), field_, what);
}

void FieldVisitor::Error(std::string_view what) const {
  Log::Error("'{}': {} on '{}', field '{}': {}.", site_.file, Owner(), OwnerPath(), field_, what);
}

FieldVisitor FieldVisitor::Nested(nlohmann::json& node, std::string_view label) const {
  // The label already carries the outer prefix. With label "items[2]", a field "speed" inside is
  // reported as "items[2].speed".
  return FieldVisitor(mode_, node, *context_, site_, std::string(label) + ".");
}

namespace detail {

bool ReadFloat(const nlohmann::json& j, double& out, FieldVisitor& v) {
  if (!j.is_number()) {
    v.Warn("expects a number");
    return false;
  }
  out = j.get<double>();
  return true;
}

bool ReadInteger(const nlohmann::json& j, long double min, long double max, long double& out, FieldVisitor& v) {
  long double n = 0;
  // Unsigned is tested first because is_number_integer is true for it too, and
  // 18446744073709551615 read as int64_t would become -1.
  if (j.is_number_unsigned()) {
    n = static_cast<long double>(j.get<uint64_t>());
  } else if (j.is_number_integer()) {
    // A float without a fraction passes: 3.0 reads as 3, while 3.5 is refused.
    n = static_cast<long double>(j.get<int64_t>());
  } else if (j.is_number_float() && std::isfinite(j.get<double>()) && std::trunc(j.get<double>()) == j.get<double>()) {
    n = static_cast<long double>(j.get<double>());
  } else {
    v.Warn("expects a whole number");
    return false;
  }
  if (n < min || n > max) {
    v.Warn("is out of range");
    return false;
  }
  out = n;
  return true;
}

bool ReadVector(const nlohmann::json& j, float* out, int count, FieldVisitor& v) {
  // A Vector3 may be written with two numbers (z = 0).
  bool sized = j.is_array() && (j.size() == static_cast<std::size_t>(count) || (count == 3 && j.size() == 2));
  if (sized) {
    // is_number comes before get, which throws on a text. The limit sits just under the largest
    // float, so the cast below stays finite.
    for (const auto& e : j) sized = sized && e.is_number() && std::fabs(e.get<double>()) <= 3.4e38;
  }
  if (!sized) {
    v.Warn(count == 2 ? "expects [x, y]" : "expects [x, y, z]");
    return false;
  }
  // Writes only the entries present: [4, 5] for a Vector3 leaves out[2] as the caller set it, so
  // ReadValue passes zeros.
  for (std::size_t i = 0; i < j.size(); ++i) out[i] = static_cast<float>(j[i].get<double>());
  return true;
}

bool ReadColor(const nlohmann::json& j, Color& out, FieldVisitor& v) {
  std::optional<Color> c;
  if (j.is_string()) c = Color::FromHex(j.get_ref<const std::string&>());
  if (!c) {
    v.Warn("expects \"#RRGGBB\" or \"#RRGGBBAA\"");
    return false;
  }
  out = *c;
  return true;
}

Asset* ReadAssetByPath(const nlohmann::json& j, std::type_index type, FieldVisitor& v) {
  auto named = j.is_object() ? j.find("$asset") : j.end();
  if (named == j.end() || !named->is_string()) {
    v.Warn("expects {\"$asset\": path}");
    return nullptr;
  }
  const std::string& path = named->get_ref<const std::string&>();
  Asset* a = AssetLink::Load(type, path);
  if (!a) v.Warn("missing asset '" + path + "'");
  return a;
}

namespace {
// Outside a scene: no object references; assets by path through the resource layer.
class Standalone final : public FieldContext {
 public:
  Object* ReadRef(const nlohmann::json&, Fits, FieldVisitor& v) override {
    v.Warn("object references need a scene");
    return nullptr;
  }
  // Null reads back as an empty reference without a warning.
  nlohmann::json WriteRef(Object*) override { return nullptr; }
  Asset* ReadAsset(const nlohmann::json& j, std::type_index type, FieldVisitor& v) override {
    return ReadAssetByPath(j, type, v);
  }
  nlohmann::json WriteAsset(const Asset* a) override { return {{"$asset", a->path()}}; }
};
}  // namespace

FieldContext& StandaloneContext() {
  // Visitors keep a pointer to the context, so it has to outlive them; it holds no state and can
  // be shared.
  static Standalone context;
  return context;
}

}  // namespace detail
}  // namespace engine
