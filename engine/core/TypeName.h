// Type names as text, without namespaces ("AudioManager"), for logged texts.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string ShortTypeName(const std::type_info& type);  // demangled, namespaces and template arguments dropped
std::string FullTypeName(const std::type_info& type);   // demangled, as written in code

template <class T>
const std::string& TypeName() {
  static const std::string name = ShortTypeName(typeid(T));
  return name;
}

}  // namespace engine
