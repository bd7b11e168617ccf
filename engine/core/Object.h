// Base of every engine object (game objects and components): a name and a handle slot.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Runtime;

// A slot and generation in the runtime's handle table; zero is "no object".
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool operator==(const Handle&) const = default;
};

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle handle() const { return handle_; }
  int GetInstanceID() const { return static_cast<int>(handle_.slot); }
  bool IsAlive() const;  // false once the destroy has run

 protected:
  void RegisterHandle();  // take a slot in the current runtime

 private:
  friend class HandleTable;
  Handle handle_{};
};

namespace detail {
bool IsHandleAlive(Handle h);  // main thread only
}

}  // namespace engine
