// TextAsset: a text resource ("x.json", "x.txt" or "x.csv"), read whole.
#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace engine {

class TextAsset : public Asset {
 public:
  std::string text;
};

}  // namespace engine
