// AdBoxOverlay: a labelled box standing for an ad view on screen (a "Test banner" strip, a
// medium rectangle, a native overlay ad, an audio icon), with a picture of the set as its icon:
// on the left of a wide box, above the labels of a tall one. It takes the presses inside it.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/OverlayLayer.h"

namespace engine {

class AdBoxOverlay : public Overlay {
 public:
  AdBoxOverlay(Rect screenRect, std::string label, std::string detail = {}, std::string icon = {})
      : rect_(screenRect), label_(std::move(label)), detail_(std::move(detail)), icon_(std::move(icon)) {}

  void Draw(OverlayPainter& painter) const override;
  Rect bounds() const override { return rect_; }
  const std::string& label() const { return label_; }
  const std::string& icon() const { return icon_; }
  // Where the icon goes in a box: a square on the left of a wide box, in the upper part of a
  // tall one; empty when the box is too small for one.
  static Rect IconRect(const Rect& box);

  static constexpr Color kFill{0.96f, 0.96f, 0.90f, 1.0f};
  static constexpr Color kBorder{0.25f, 0.45f, 0.85f, 1.0f};

 private:
  Rect rect_;
  std::string label_;
  std::string detail_;  // the ad unit, in smaller text when there is room
  std::string icon_;    // a picture name; none: labels only
};

}  // namespace engine
