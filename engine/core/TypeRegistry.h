// TypeRegistry: the compiled list of component types that scene files may name, with their
// factories and bindable methods, and the transform kinds a node may carry ("transform",
// "rect"). Every library registers its types from an explicit Register…() function.
//
//   class CoinBarCtrl : public engine::Script {
//     QUIMBEL_COMPONENT(CoinBarCtrl, engine::Script)
//    public:
//     void Fields(engine::FieldVisitor& v) override { Super::Fields(v); v.Field("_coin", _coin); }
//   };
//   engine::TypeRegistry::Register<CoinBarCtrl>().Bind("Refresh", &CoinBarCtrl::Refresh);
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace engine {

// Declares a component type's scene name and base inside its class body.
#define QUIMBEL_COMPONENT(Type, BaseType)              \
 public:                                               \
  using Super = BaseType;                              \
  static constexpr std::string_view kTypeName = #Type; \
                                                       \
 private:

// A method that an event bound in the editor may call, with at most one argument.
struct BindableMethod {
  std::string name;
  std::optional<std::type_index> argType;  // none: the method takes no argument
  std::function<bool(const nlohmann::json&, std::any&, FieldVisitor&)> readArg;
  std::function<nlohmann::json(const std::any&, FieldVisitor&)> writeArg;
  std::function<std::any(const std::any&, FieldVisitor&)> copyArg;  // for a copy (FieldVisitor Apply)
  std::function<void(Object&, const std::any* arg)> call;           // arg null: a default value
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::optional<std::type_index> base;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::function<bool(const Component*)> is;            // the component is this type or derives from it
  std::vector<std::unique_ptr<BindableMethod>> methods;
};

// How a node's transform block is built and read: the key, the type and its fields.
struct TransformKind {
  std::string key;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Transform>()> create;
  std::function<void(Transform&, FieldVisitor&)> fields;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
 public:
  // Registers T (declared with QUIMBEL_COMPONENT); again replaces the earlier entry.
  template <class T>
  static TypeBuilder<T> Register();
  // Registers T under a name and base given here (types without QUIMBEL_COMPONENT).
  template <class T>
  static TypeBuilder<T> Register(std::string name, std::optional<std::type_index> base);

  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  static std::string NameOf(const Component& c);  // the registered name, else the C++ name
  // A bindable method of the target's type or one of its bases; GameObjects have "SetActive".
  static const BindableMethod* FindMethod(const Object& target, std::string_view name);

  // Transform kinds by block key, and by type (the most derived registered one).
  static void RegisterTransform(TransformKind kind);
  template <class T>
  static void RegisterTransform(std::string key) {
    RegisterTransform({std::move(key), typeid(T), [] { return std::make_unique<T>(); },
                       [](Transform& t, FieldVisitor& v) { static_cast<Component&>(t).Fields(v); }});
  }
  static const TransformKind* FindTransform(std::string_view key);
  static const TransformKind& TransformKindOf(const Transform& t);

  static TypeInfo& Add(TypeInfo info);  // used by Register

 private:
  template <class T>
  friend class TypeBuilder;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}
  // Lets events bound in the editor call method by name.
  template <class R>
  TypeBuilder& Bind(std::string name, R (T::*method)()) {
    auto m = std::make_unique<BindableMethod>();
    m->name = std::move(name);
    m->call = [method](Object& o, const std::any*) { (static_cast<T&>(static_cast<Component&>(o)).*method)(); };
    info_.methods.push_back(std::move(m));
    return *this;
  }
  template <class R, class A>
  TypeBuilder& Bind(std::string name, R (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    auto m = std::make_unique<BindableMethod>();
    m->name = std::move(name);
    m->argType = std::type_index(typeid(Arg));
    m->readArg = [](const nlohmann::json& j, std::any& out, FieldVisitor& v) {
      Arg value{};
      if (!detail::ReadValue(j, value, v)) return false;
      out = std::move(value);
      return true;
    };
    m->writeArg = [](const std::any& a, FieldVisitor& v) {
      return detail::WriteValue(std::any_cast<const Arg&>(a), v);
    };
    m->copyArg = [](const std::any& a, FieldVisitor& v) -> std::any {
      Arg value{};
      detail::CopyValue(std::any_cast<const Arg&>(a), value, v);
      return value;
    };
    m->call = [method](Object& o, const std::any* arg) {
      T& self = static_cast<T&>(static_cast<Component&>(o));
      if (arg) {
        (self.*method)(std::any_cast<const Arg&>(*arg));
      } else {
        (self.*method)(Arg{});
      }
    };
    info_.methods.push_back(std::move(m));
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Register() {
  static_assert(
      requires { T::kTypeName; }, "declare the type with QUIMBEL_COMPONENT");
  return Register<T>(std::string(T::kTypeName), std::type_index(typeid(typename T::Super)));
}

template <class T>
TypeBuilder<T> TypeRegistry::Register(std::string name, std::optional<std::type_index> base) {
  static_assert(std::is_base_of_v<Component, T>, "only components are registered");
  TypeInfo info;
  info.name = std::move(name);
  info.type = typeid(T);
  info.base = base;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  info.is = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  return TypeBuilder<T>(Add(std::move(info)));
}

// The engine's own types: Component, Behaviour, Script, Transform and the "transform" kind.
void RegisterCoreTypes();

}  // namespace engine
