// Guid: random (version 4) identifiers in their 36-character hyphenated lower-case form.
#pragma once

#include <string>

namespace engine {

class Guid {
 public:
  static std::string NewText();  // "1b4e28ba-2fa1-41d2-883f-0016d3cca427"
};

}  // namespace engine
