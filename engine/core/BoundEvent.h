// BoundEvent: an event bound in the editor — a list of (target, method, optional argument)
// invoked in list order. Targets are components whose type registered the method as bindable,
// or game objects ("SetActive").
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

struct BindableMethod;

class BoundEvent {
 public:
  struct Binding {
    Ref<Object> target;
    const BindableMethod* method = nullptr;
    std::any arg;  // the static argument; empty when none
  };

  // Calls every binding in order. A method with a parameter gets the static argument, else the
  // payload when its type matches, else a default value; a method without one drops the payload.
  void Invoke(const std::any& payload = {}) const;

  // Adds a binding; false (and a warning) when the target has no bindable method of that name.
  bool Bind(Object* target, std::string_view method, std::any arg = {});
  const std::vector<Binding>& bindings() const { return bindings_; }
  std::size_t size() const { return bindings_.size(); }
  bool empty() const { return bindings_.empty(); }
  void Clear() { bindings_.clear(); }
  void Add(Binding binding) { bindings_.push_back(std::move(binding)); }

 private:
  std::vector<Binding> bindings_;
};

}  // namespace engine
