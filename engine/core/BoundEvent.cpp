/*
 * Runs, binds, reads, copies and writes lists of (target, method, argument) bindings. Bind and
 * ReadBoundEvent look methods up by name in TypeRegistry once and store the result, so Invoke
 * needs no lookup. The argument is held as std::any and matched to the method's parameter by exact
 * type. Bindings whose target is gone are skipped when invoking, copying and writing.
 */
#include "engine/core/BoundEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

std::string Describe(const Object& o) {
  if (const auto* g = dynamic_cast<const GameObject*>(&o)) return "GameObject '" + g->path() + "'";
  if (const auto* c = dynamic_cast<const Component*>(&o)) return TypeRegistry::NameOf(*c) + " on '" + c->path() + "'";
  return "object";
}

// A std::exception from a method on a non-component target is logged here, so Invoke goes on to
// the next binding. Component targets go through GuardedCall instead.
void Call(const BindableMethod& m, Object& target, const std::any* arg) {
  if (auto* c = dynamic_cast<Component*>(&target)) {
    GuardedCall(m.name.c_str(), c, [&] { m.call(target, arg); });
    return;
  }
  try {
    m.call(target, arg);
  } catch (const std::exception& e) {
    Log::Error("{} of {}: {}", m.name, Describe(target), e.what());
  }
}

}  // namespace

void BoundEvent::Invoke(const std::any& payload) const {
  // A called method may bind to or clear this very event; iterating over a copy keeps the loop
  // valid. Such changes take effect at the next Invoke.
  const std::vector<Binding> snapshot = bindings_;
  for (const Binding& b : snapshot) {
    Object* target = b.target.Get();
    if (!target || !b.method) continue;
    const std::any* arg = nullptr;
    if (b.method->argType) {
      if (b.arg.has_value()) {
        // The static argument wins over the payload.
        arg = &b.arg;
      } else if (payload.has_value() && std::type_index(payload.type()) == *b.method->argType) {
        arg = &payload;
      }
    }
    Call(*b.method, *target, arg);
  }
}

bool BoundEvent::Bind(Object* target, std::string_view method, std::any arg) {
  if (!target) return false;
  const BindableMethod* m = TypeRegistry::FindMethod(*target, method);
  if (!m) {
    Log::Warning("{} has no bindable method '{}'.", Describe(*target), method);
    return false;
  }
  // A static argument of the wrong type is dropped but the binding is kept, so the method can
  // still receive a matching payload.
  if (arg.has_value() && (!m->argType || std::type_index(arg.type()) != *m->argType)) arg.reset();
  bindings_.push_back({Ref<Object>(target), m, std::move(arg)});
  return true;
}

namespace detail {

bool ReadBoundEvent(const nlohmann::json& j, BoundEvent& out, FieldVisitor& v) {
  if (!j.is_array()) {
    v.Warn("expects a list of bindings");
    return false;
  }
  // Filled aside and moved into out at the end. Input that is not a list returns earlier and
  // leaves out untouched, while a bad entry is skipped and the others are kept.
  BoundEvent event;
  const std::string base = v.currentField();
  for (std::size_t i = 0; i < j.size(); ++i) {
    const nlohmann::json& e = j[i];
    // Labels warnings with the entry's index, as in field[2]. A return inside the lambda ends only
    // this entry.
    v.WithLabel(base + "[" + std::to_string(i) + "]", [&] {
      if (!e.is_object() || !e.contains("target") || !e.contains("method") || !e["method"].is_string()) {
        v.Warn("expects {\"target\": …, \"method\": name}");
        return;
      }
      // An explicit null target drops the entry with no warning from this function.
      Object* target = e["target"].is_null() ? nullptr : v.context().ReadRef(e["target"], &Fits<Object>, v);
      if (!target) return;
      const std::string& name = e["method"].get_ref<const std::string&>();
      const BindableMethod* m = TypeRegistry::FindMethod(*target, name);
      if (!m) {
        v.Warn(Describe(*target) + " has no bindable method '" + name + "'");
        return;
      }
      BoundEvent::Binding b{Ref<Object>(target), m, {}};
      auto arg = e.find("arg");
      if (arg != e.end() && !arg->is_null()) {
        if (m->argType) {
          m->readArg(*arg, b.arg, v);
        } else {
          v.Warn("method '" + name + "' takes no argument; 'arg' ignored");
        }
      }
      event.Add(std::move(b));
    });
  }
  out = std::move(event);
  return true;
}

void CopyBoundEvent(const BoundEvent& from, BoundEvent& out, FieldVisitor& v) {
  BoundEvent event;
  for (const BoundEvent::Binding& b : from.bindings()) {
    Object* target = b.target.Get();
    if (!target || !b.method) continue;
    // The copy may point at a different object, so the method is looked up again by name on the
    // mapped target. The binding is left out if there is no such target or method.
    target = v.remap().Map(target);
    const BindableMethod* m = target ? TypeRegistry::FindMethod(*target, b.method->name) : nullptr;
    if (!m) continue;
    BoundEvent::Binding copy{Ref<Object>(target), m, {}};
    // Without copyArg the new binding has no static argument and takes a matching payload instead.
    if (b.arg.has_value() && b.method->writeArg && m->argType && m->copyArg) copy.arg = m->copyArg(b.arg, v);
    event.Add(std::move(copy));
  }
  out = std::move(event);
}

nlohmann::json WriteBoundEvent(const BoundEvent& event, FieldVisitor& v) {
  nlohmann::json list = nlohmann::json::array();
  for (const BoundEvent::Binding& b : event.bindings()) {
    Object* target = b.target.Get();
    // Skipped bindings leave no placeholder, so later entries move up in the written list.
    if (!target || !b.method) continue;
    nlohmann::json entry = {{"target", v.context().WriteRef(target)}, {"method", b.method->name}};
    if (b.arg.has_value() && b.method->writeArg) entry["arg"] = b.method->writeArg(b.arg, v);
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace detail
}  // namespace engine
