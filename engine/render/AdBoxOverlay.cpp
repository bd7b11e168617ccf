// AdBoxOverlay: box, border and labels.
#include "engine/render/AdBoxOverlay.h"

#include <algorithm>

#include "engine/render/OverlayPainter.h"

namespace engine {

namespace {
constexpr Color kText{0.12f, 0.12f, 0.16f, 1};
}

void AdBoxOverlay::Draw(OverlayPainter& p) const {
  p.Fill(rect_, kFill);
  p.Outline(rect_, std::max(2.0f, std::min(rect_.width, rect_.height) * 0.03f), kBorder);
  const bool roomForDetail = !detail_.empty() && rect_.height >= 120.0f;
  const float labelSize = std::clamp(rect_.height * (roomForDetail ? 0.3f : 0.4f), 10.0f, 64.0f);
  Rect labelRect = rect_;
  if (roomForDetail) {
    labelRect = {rect_.x, rect_.y + rect_.height * 0.4f, rect_.width, rect_.height * 0.6f};
    Rect detailRect{rect_.x, rect_.y, rect_.width, rect_.height * 0.4f};
    p.Label(detail_, detailRect, std::clamp(rect_.height * 0.14f, 10.0f, 36.0f), kText);
  }
  p.Label(label_, labelRect, labelSize, kText);
}

}  // namespace engine
