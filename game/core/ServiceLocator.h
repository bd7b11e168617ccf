// Qo::ServiceLocator: a type-keyed registry of services marked with Qo::IGameService.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Qo {

// Common base that lets one map hold services of unrelated types. The virtual destructor also
// makes it polymorphic, which the dynamic cast in Get needs.
class IGameService {
 public:
  virtual ~IGameService() = default;
};

class ServiceLocator {
 public:
  static ServiceLocator* Current();
  static void Initialize();  // a new, empty locator replaces any earlier one

  template <class T>
  void Register(std::shared_ptr<T> service) {
    // The key is T as written by the caller, not the object's own class: a service registered
    // under an interface is found only through that interface.
    auto key = std::type_index(typeid(T));
    // The first registration wins; to swap a service, Unregister it first.
    if (services_.count(key)) {
      engine::Log::Info("{0} registered", engine::TypeName<T>());
      return;
    }
    services_[key] = std::move(service);
  }
  template <class T>
  void Unregister() {
    if (services_.erase(std::type_index(typeid(T))) == 0)
      engine::Log::Info("{0} is not registered", engine::TypeName<T>());
  }
  template <class T>
  bool IsRegistered() const {
    return services_.count(std::type_index(typeid(T))) != 0;
  }
  template <class T>
  std::shared_ptr<T> Get() const {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it == services_.end()) {
      engine::Log::Info("{0} not register", engine::TypeName<T>());
      return nullptr;
    }
    return std::dynamic_pointer_cast<T>(it->second);
  }

 private:
  // Private, so Initialize is the way to create one; std::make_unique could not reach it.
  ServiceLocator() = default;
  std::unordered_map<std::type_index, std::shared_ptr<IGameService>> services_;
};

}  // namespace Qo
