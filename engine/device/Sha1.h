// Sha1: SHA-1 digests as 40 lower-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Sha1 {
 public:
  static std::string Hex(std::string_view bytes);
};

}  // namespace engine
