// Calls at engine boundaries: an exception thrown by game code is logged and the frame goes on.
#pragma once

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine::detail {

// Logs "<hook> of <Type> on '<path>': <what>".
template <class F>
void Guard(const char* hook, const Component* c, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("{} of {} on '{}': {}", hook, ShortTypeName(typeid(*c)), c->path(), e.what());
  } catch (...) {
    Log::Error("{} of {} on '{}': unknown exception", hook, ShortTypeName(typeid(*c)), c->path());
  }
}

// Logs "<what>: <exception>".
template <class F>
void GuardPlain(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("{}: {}", what, e.what());
  } catch (...) {
    Log::Error("{}: unknown exception", what);
  }
}

}  // namespace engine::detail
