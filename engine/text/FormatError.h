// The error a malformed format string or an unreadable text raises.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
