/*
 * Takes and gives back an object's slot in the current runtime's handle table, doing nothing when
 * no runtime is current.
 */
#include "engine/core/Object.h"

#include "engine/core/Runtime.h"

namespace engine {

Object::~Object() {
  if (handle_.slot != 0) {
    if (Runtime* rt = Runtime::TryCurrent()) rt->handles().Unregister(this);
  }
}

void Object::RegisterHandle() {
  if (Runtime* rt = Runtime::TryCurrent()) rt->handles().Register(this);
}

bool Object::IsAlive() const { return detail::IsHandleAlive(handle_); }

}  // namespace engine
