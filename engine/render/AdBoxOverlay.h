// AdBoxOverlay: a labelled box standing for an ad view on screen (a "Test banner" strip, a
// medium rectangle, a native overlay ad, an audio icon). It takes the presses inside it.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/OverlayLayer.h"

namespace engine {

class AdBoxOverlay : public Overlay {
 public:
  AdBoxOverlay(Rect screenRect, std::string label, std::string detail = {})
      : rect_(screenRect), label_(std::move(label)), detail_(std::move(detail)) {}

  void Draw(OverlayPainter& painter) const override;
  Rect bounds() const override { return rect_; }
  const std::string& label() const { return label_; }

  static constexpr Color kFill{0.96f, 0.96f, 0.90f, 1.0f};
  static constexpr Color kBorder{0.25f, 0.45f, 0.85f, 1.0f};

 private:
  Rect rect_;
  std::string label_;
  std::string detail_;  // the ad unit, in smaller text when there is room
};

}  // namespace engine
