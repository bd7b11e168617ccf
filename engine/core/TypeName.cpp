/*
 * Turns compiler type names into readable text, falling back to the raw name when demangling
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, so the buffer must go back through free.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return (status == 0 && d) ? std::string(d.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  std::string full = FullTypeName(type);
  // Drop template arguments, then every namespace qualifier.
  std::string base;
  // "engine::Pool<engine::Coin>" is first cut to "engine::Pool", so the last "::" cannot be one
  // inside the arguments.
  int depth = 0;
  for (char c : full) {
    if (c == '<') ++depth;
    if (depth == 0) base += c;
    if (c == '>') --depth;
  }
  auto pos = base.rfind("::");
  return pos == std::string::npos ? base : base.substr(pos + 2);
}

}  // namespace engine
