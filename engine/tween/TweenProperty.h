// TweenProperty: how a tween reads and writes one property of a component (a transform's
// position, a canvas group's alpha, ...), as up to four floats. Plain function pointers, so the
// per-frame write costs no allocation and no std::function call.
#pragma once

namespace engine {

class Component;

struct TweenProperty {
  void (*read)(const Component& subject, float* out);  // the current value (start of a tween)
  void (*write)(Component& subject, const float* value);
  int width = 1;         // floats used, 1..4
  bool angular = false;  // degrees: the start moves by whole turns to within 180 of the end
};

}  // namespace engine
