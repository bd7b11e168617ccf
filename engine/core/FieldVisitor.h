// FieldVisitor: a component (or a plain struct) declares its serialized fields once, in
// Fields(FieldVisitor&), and the same declaration loads scenes and prefabs, clones live objects
// and dumps the scene. Field kinds: numbers, bools, strings, enums, Vector2/3, Color, asset
// pointers, Ref<T>, vectors and arrays, OrderedMap, BoundEvent, structs with their own Fields,
// and anything nlohmann can convert.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/BoundEvent.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/Vector3.h"

namespace engine {

class FieldVisitor;

// How references and assets are written and read: by path in files, by identity in clones.
class FieldContext {
 public:
  using Fits = bool (*)(Object*);
  virtual ~FieldContext() = default;
  // The object a reference names, one that fits; nullptr (after a warning) when unresolved.
  virtual Object* ReadRef(const nlohmann::json& j, Fits fits, FieldVisitor& v) = 0;
  virtual nlohmann::json WriteRef(Object* object) = 0;
  // The asset an entry names, of the given type; nullptr (after a warning) when missing.
  virtual Asset* ReadAsset(const nlohmann::json& j, std::type_index type, FieldVisitor& v) = 0;
  virtual nlohmann::json WriteAsset(const Asset* asset) = 0;
};

class Component;

// Where fields are read, for messages: the file, the owner's type and its object path. With a
// component given, its type and path are looked up only when a message is written. The file
// text is not owned: it outlives every visitor of the site.
struct FieldSite {
  std::string_view file;
  std::string owner;
  std::string path;
  const Component* component = nullptr;
};

// How a copy maps references: an object of the copied subtree to its copy, any other to itself.
class ObjectRemap {
 public:
  virtual ~ObjectRemap() = default;
  virtual Object* Map(Object* original) const = 0;
};

// The fields of one source object in declaration order, as addresses of its members (copies for
// values behind accessors), for a copy of the same type to take without going through JSON. A
// target whose declaration differs from the source's (another order, another type, fields that
// depend on state) marks the tape failed.
class FieldCopyTape {
 public:
  void Record(const std::type_info& type, std::string_view name, const void* value) {
    entries_.push_back({&type, std::hash<std::string_view>()(name), value});
  }
  template <class T>
  void RecordCopy(std::string_view name, T value) {
    auto held = std::make_shared<const T>(std::move(value));
    Record(typeid(T), name, held.get());
    held_.push_back(std::move(held));
  }
  // The next source value when it is a T of that name; nullptr (and failed) otherwise.
  template <class T>
  const T* Next(std::string_view name) {
    if (failed_ || next_ >= entries_.size() || *entries_[next_].type != typeid(T) ||
        entries_[next_].name != std::hash<std::string_view>()(name)) {
      failed_ = true;
      return nullptr;
    }
    return static_cast<const T*>(entries_[next_++].value);
  }
  void Fail() { failed_ = true; }
  // Every recorded field was taken, in order.
  bool Complete() const { return !failed_ && next_ == entries_.size(); }
  void Clear() {
    entries_.clear();
    held_.clear();
    next_ = 0;
    failed_ = false;
  }

 private:
  struct Entry {
    const std::type_info* type;
    std::size_t name;
    const void* value;
  };
  std::vector<Entry> entries_;
  std::vector<std::shared_ptr<const void>> held_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

class FieldVisitor {
 public:
  // Load reads from node; Save writes into node (made an object). Collect records a source's
  // fields on a tape and Apply copies them from it into a target of the same type (Apply counts
  // as loading: setters and after-load work run as for a file).
  enum class Mode { Load, Save, Collect, Apply };
  FieldVisitor(Mode mode, nlohmann::json& node, FieldContext& context, FieldSite site, std::string prefix = {});
  FieldVisitor(Mode mode, FieldCopyTape& tape, const ObjectRemap& remap);

  bool loading() const { return mode_ == Mode::Load || mode_ == Mode::Apply; }
  template <class T>
  void Field(std::string_view name, T& value);
  // A value behind accessors: set(value) runs when a value was loaded.
  template <class T, class Set>
  void Property(std::string_view name, T value, Set&& set);

  // Keys of the node no Field asked for ("$" keys and the given ones excepted).
  std::vector<std::string> UnknownKeys(const std::vector<std::string>& ignored = {}) const;
  // Logs "'<file>': <owner> on '<path>' has no field '<key>'." for each unknown key.
  void WarnUnknownKeys(const std::vector<std::string>& ignored = {}) const;
  // Logs "'<file>': <owner> on '<path>', field '<current field>': <what>."
  void Warn(std::string_view what) const;
  void Error(std::string_view what) const;

  FieldContext& context() const { return *context_; }
  const ObjectRemap& remap() const { return *remap_; }  // Apply only
  const FieldSite& site() const { return site_; }
  const std::string& currentField() const { return field_; }
  // A nested copy that could not follow its source (Apply).
  void FailCopy() {
    if (tape_) tape_->Fail();
  }
  // A visitor for a nested value (struct, list element) at label.
  FieldVisitor Nested(nlohmann::json& node, std::string_view label) const;
  // Runs f with the current field label set to label (list elements, map entries).
  template <class F>
  void WithLabel(std::string label, F&& f) {
    std::string saved = std::move(field_);
    field_ = std::move(label);
    f();
    field_ = std::move(saved);
  }

 private:
  Mode mode_;
  nlohmann::json* node_ = nullptr;      // Load and Save
  FieldContext* context_ = nullptr;     // Load and Save
  FieldCopyTape* tape_ = nullptr;       // Collect and Apply
  const ObjectRemap* remap_ = nullptr;  // Apply
  // The owner's type and path for a message.
  std::string Owner() const;
  std::string OwnerPath() const;

  FieldSite site_;
  std::string prefix_;  // "outer." inside nested structs
  std::string field_;
  std::vector<const std::string*> found_;  // keys of the node some Field or Property read
};

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
  t.Fields(v);
};
template <class T>
concept AssetPointer = std::is_pointer_v<T> && std::is_base_of_v<Asset, std::remove_cv_t<std::remove_pointer_t<T>>>;
template <class T>
concept JsonConvertible = requires(nlohmann::json& j, const nlohmann::json& cj, const T& v, T& o) {
  nlohmann::adl_serializer<T>::to_json(j, v);
  nlohmann::adl_serializer<T>::from_json(cj, o);
};

bool ReadBoundEvent(const nlohmann::json& j, BoundEvent& out, FieldVisitor& v);
nlohmann::json WriteBoundEvent(const BoundEvent& event, FieldVisitor& v);
void CopyBoundEvent(const BoundEvent& from, BoundEvent& out, FieldVisitor& v);
bool ReadFloat(const nlohmann::json& j, double& out, FieldVisitor& v);
bool ReadInteger(const nlohmann::json& j, long double min, long double max, long double& out, FieldVisitor& v);
bool ReadVector(const nlohmann::json& j, float* out, int count, FieldVisitor& v);
bool ReadColor(const nlohmann::json& j, Color& out, FieldVisitor& v);

template <class T>
bool Fits(Object* o) {
  return dynamic_cast<T*>(o) != nullptr;
}

template <class T>
bool ReadValue(const nlohmann::json& j, T& out, FieldVisitor& v);
template <class T>
nlohmann::json WriteValue(const T& value, FieldVisitor& v);
// out becomes what writing from and reading it back would give, without the JSON: references
// remapped, lists and maps rebuilt from default elements, structs visited field by field.
template <class T>
void CopyValue(const T& from, T& out, FieldVisitor& v);

template <class E>
bool ReadEnum(const nlohmann::json& j, E& out, FieldVisitor& v) {
  using U = std::underlying_type_t<E>;
  if (j.is_string()) {
    if constexpr (NamedEnum<E>) {
      if (auto e = EnumFromName<E>(j.get_ref<const std::string&>())) {
        out = *e;
        return true;
      }
    }
    v.Warn("unknown name '" + j.get<std::string>() + "'");
    return false;
  }
  U raw{};
  if (!ReadValue(j, raw, v)) return false;
  out = static_cast<E>(raw);
  return true;
}

template <class K, class V>
bool ReadMap(const nlohmann::json& j, OrderedMap<K, V>& out, FieldVisitor& v) {
  if (!j.is_array()) {
    v.Warn("expects a list of key/value pairs");
    return false;
  }
  OrderedMap<K, V> map;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const nlohmann::json& e = j[i];
    const nlohmann::json* key = nullptr;
    const nlohmann::json* value = nullptr;
    if (e.is_object() && e.contains("key") && e.contains("value")) {
      key = &e["key"];
      value = &e["value"];
    } else if (e.is_array() && e.size() == 2) {
      key = &e[0];
      value = &e[1];
    }
    v.WithLabel(v.currentField() + "[" + std::to_string(i) + "]", [&] {
      if (!key) {
        v.Warn("expects {\"key\": …, \"value\": …}");
        return;
      }
      K k{};
      V val{};
      if (!ReadValue(*key, k, v)) return;
      ReadValue(*value, val, v);
      if (!map.Add(std::move(k), std::move(val))) v.Error("duplicate key " + key->dump() + "; the first entry is kept");
    });
  }
  out = std::move(map);
  return true;
}

template <class T>
bool ReadValue(const nlohmann::json& j, T& out, FieldVisitor& v) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) {
      v.Warn("expects true or false");
      return false;
    }
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    long double n = 0;
    if (!ReadInteger(j, static_cast<long double>(std::numeric_limits<T>::min()),
                     static_cast<long double>(std::numeric_limits<T>::max()), n, v))
      return false;
    out = static_cast<T>(n);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    double d = 0;
    if (!ReadFloat(j, d, v)) return false;
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
      v.Warn("is out of range");
      return false;
    }
    out = static_cast<T>(d);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) {
      v.Warn("expects a text");
      return false;
    }
    out = j.get<std::string>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    return ReadEnum(j, out, v);
  } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
    float f[3] = {0, 0, 0};
    if (!ReadVector(j, f, std::is_same_v<T, Vector2> ? 2 : 3, v)) return false;
    if constexpr (std::is_same_v<T, Vector2>) {
      out = Vector2{f[0], f[1]};
    } else {
      out = Vector3{f[0], f[1], f[2]};
    }
    return true;
  } else if constexpr (std::is_same_v<T, Color>) {
    return ReadColor(j, out, v);
  } else if constexpr (AssetPointer<T>) {
    using A = std::remove_cv_t<std::remove_pointer_t<T>>;
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    Asset* a = v.context().ReadAsset(j, std::type_index(typeid(A)), v);
    if (!a) return false;
    out = dynamic_cast<A*>(a);
    if (!out) v.Warn("the asset is not a " + ShortTypeName(typeid(A)));
    return out != nullptr;
  } else if constexpr (IsRef<T>::value) {
    using R = typename IsRef<T>::Target;
    if (j.is_null()) {
      out.Reset();
      return true;
    }
    Object* o = v.context().ReadRef(j, &Fits<R>, v);
    out = Ref<R>(dynamic_cast<R*>(o));
    return o != nullptr;
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    if (!j.is_array()) {
      v.Warn("expects a list");
      return false;
    }
    T list{};
    std::size_t count = j.size();
    if constexpr (IsVector<T>::value) {
      list.resize(count);
    } else if (count != list.size()) {
      v.Warn("expects " + std::to_string(list.size()) + " entries");
      count = std::min(count, list.size());
    }
    const std::string base = v.currentField();
    for (std::size_t i = 0; i < count; ++i)
      v.WithLabel(base + "[" + std::to_string(i) + "]", [&] { ReadValue(j[i], list[i], v); });
    out = std::move(list);
    return true;
  } else if constexpr (IsOrderedMap<T>::value) {
    return ReadMap(j, out, v);
  } else if constexpr (std::is_same_v<T, BoundEvent>) {
    return ReadBoundEvent(j, out, v);
  } else if constexpr (HasFields<T>) {
    if (!j.is_object()) {
      v.Warn("expects an object");
      return false;
    }
    FieldVisitor nested = v.Nested(const_cast<nlohmann::json&>(j), v.currentField());
    out.Fields(nested);
    nested.WarnUnknownKeys();
    return true;
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    out = j;
    return true;
  } else if constexpr (JsonConvertible<T>) {
    try {
      out = j.get<T>();
      return true;
    } catch (const std::exception& e) {
      v.Warn(e.what());
      return false;
    }
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a serialized field");
  }
}

template <class T>
nlohmann::json WriteValue(const T& value, FieldVisitor& v) {
  if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      std::string_view name = EnumToName(value);
      if (!name.empty()) return std::string(name);
    }
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return nlohmann::json::array({value.x, value.y});
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return nlohmann::json::array({value.x, value.y, value.z});
  } else if constexpr (std::is_same_v<T, Color>) {
    return value.ToHex();
  } else if constexpr (AssetPointer<T>) {
    return value ? v.context().WriteAsset(value) : nlohmann::json();
  } else if constexpr (IsRef<T>::value) {
    Object* o = dynamic_cast<Object*>(value.Get());
    return o ? v.context().WriteRef(o) : nlohmann::json();
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : value) list.push_back(WriteValue(e, v));
    return list;
  } else if constexpr (IsOrderedMap<T>::value) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, val] : value) list.push_back({{"key", WriteValue(key, v)}, {"value", WriteValue(val, v)}});
    return list;
  } else if constexpr (std::is_same_v<T, BoundEvent>) {
    return WriteBoundEvent(value, v);
  } else if constexpr (HasFields<T>) {
    nlohmann::json node = nlohmann::json::object();
    FieldVisitor nested = v.Nested(node, v.currentField());
    const_cast<T&>(value).Fields(nested);
    return node;
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    return value;
  } else if constexpr (JsonConvertible<T>) {
    return nlohmann::json(value);
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a serialized field");
  }
}

template <class T>
void CopyValue(const T& from, T& out, FieldVisitor& v) {
  if constexpr (IsRef<T>::value) {
    using R = typename IsRef<T>::Target;
    Object* o = dynamic_cast<Object*>(from.Get());
    if (!o) {
      out.Reset();
      return;
    }
    out = Ref<R>(dynamic_cast<R*>(v.remap().Map(o)));
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    T list{};
    if constexpr (IsVector<T>::value) list.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], list[i], v);
    out = std::move(list);
  } else if constexpr (IsOrderedMap<T>::value) {
    T map;
    for (const auto& [key, value] : from) {
      typename T::value_type entry{};
      CopyValue(key, entry.first, v);
      CopyValue(value, entry.second, v);
      map.Add(std::move(entry.first), std::move(entry.second));
    }
    out = std::move(map);
  } else if constexpr (std::is_same_v<T, BoundEvent>) {
    CopyBoundEvent(from, out, v);
  } else if constexpr (HasFields<T> && !std::is_arithmetic_v<T>) {
    FieldCopyTape tape;
    FieldVisitor collect(FieldVisitor::Mode::Collect, tape, v.remap());
    const_cast<T&>(from).Fields(collect);
    FieldVisitor apply(FieldVisitor::Mode::Apply, tape, v.remap());
    out.Fields(apply);
    if (!tape.Complete()) v.FailCopy();
  } else {
    // Numbers, texts, enums, vectors, colours, asset pointers, JSON values and the like.
    out = from;
  }
}

}  // namespace detail

template <class T>
void FieldVisitor::Field(std::string_view name, T& value) {
  if (mode_ == Mode::Collect) {
    tape_->Record(typeid(T), name, &value);
    return;
  }
  if (mode_ == Mode::Apply) {
    if (const T* from = tape_->template Next<T>(name)) detail::CopyValue(*from, value, *this);
    return;
  }
  if (mode_ == Mode::Save) {
    std::string key(name);
    WithLabel(prefix_ + key, [&] { (*node_)[key] = detail::WriteValue(value, *this); });
    return;
  }
  if (!node_->is_object()) return;
  auto it = node_->find(name);
  if (it == node_->end()) return;
  found_.push_back(&it.key());
  std::string label = prefix_;
  label.append(name);
  WithLabel(std::move(label), [&] { detail::ReadValue(*it, value, *this); });
}

template <class T, class Set>
void FieldVisitor::Property(std::string_view name, T value, Set&& set) {
  if (mode_ == Mode::Collect) {
    tape_->RecordCopy<T>(name, std::move(value));
    return;
  }
  if (mode_ == Mode::Apply) {
    if (const T* from = tape_->template Next<T>(name)) {
      detail::CopyValue(*from, value, *this);
      set(value);
    }
    return;
  }
  if (mode_ == Mode::Save) {
    Field(name, value);
    return;
  }
  if (!node_->is_object()) return;
  auto it = node_->find(name);
  if (it == node_->end()) return;
  found_.push_back(&it.key());
  bool ok = false;
  std::string label = prefix_;
  label.append(name);
  WithLabel(std::move(label), [&] { ok = detail::ReadValue(*it, value, *this); });
  if (ok) set(value);
}

// Reads or writes the fields of a plain struct or component outside a scene (data assets):
// references resolve to nothing, assets through AssetLink.
template <class T>
void LoadFields(T& target, const nlohmann::json& node, std::string_view file);
template <class T>
nlohmann::json SaveFields(T& target);

namespace detail {
FieldContext& StandaloneContext();
// {"$asset": path} through AssetLink, with warnings.
Asset* ReadAssetByPath(const nlohmann::json& j, std::type_index type, FieldVisitor& v);
}  // namespace detail

template <class T>
void LoadFields(T& target, const nlohmann::json& node, std::string_view file) {
  FieldVisitor v(FieldVisitor::Mode::Load, const_cast<nlohmann::json&>(node), detail::StandaloneContext(),
                 {file, "data", std::string(file)});
  target.Fields(v);
  v.WarnUnknownKeys();
}

template <class T>
nlohmann::json SaveFields(T& target) {
  nlohmann::json node = nlohmann::json::object();
  FieldVisitor v(FieldVisitor::Mode::Save, node, detail::StandaloneContext(), {});
  target.Fields(v);
  return node;
}

}  // namespace engine
