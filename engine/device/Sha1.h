// Sha1: SHA-1 digests, raw or as 40 lower-case hexadecimal digits.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Sha1 {
 public:
  static std::array<unsigned char, 20> Digest(std::string_view bytes);
  static std::string Hex(std::string_view bytes);
};

}  // namespace engine
