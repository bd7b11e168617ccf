// AdBoxOverlay: box, border and labels.
#include "engine/render/AdBoxOverlay.h"

#include <algorithm>

#include "engine/render/OverlayPainter.h"

namespace engine {

namespace {
constexpr Color kText{0.12f, 0.12f, 0.16f, 1};
}

Rect AdBoxOverlay::IconRect(const Rect& box) {
  const float shorter = std::min(box.width, box.height);
  if (shorter < 48.0f) return {};
  if (box.width >= box.height * 2.0f) {  // a strip: a square on the left
    const float side = box.height * 0.7f;
    return {box.x + box.height * 0.2f, box.y + (box.height - side) * 0.5f, side, side};
  }
  const float side = shorter * 0.4f;  // a card: above the labels
  return {box.x + (box.width - side) * 0.5f, box.y + box.height * 0.52f, side, side};
}

void AdBoxOverlay::Draw(OverlayPainter& p) const {
  p.Fill(rect_, kFill);
  p.Outline(rect_, std::max(2.0f, std::min(rect_.width, rect_.height) * 0.03f), kBorder);
  // The labels share the box with the icon: right of it in a strip, below it in a card.
  Rect text = rect_;
  const Rect icon = icon_.empty() ? Rect{} : IconRect(rect_);
  if (icon.width > 0 && p.Picture(icon_, icon)) {
    if (rect_.width >= rect_.height * 2.0f) {
      const float left = icon.x + icon.width - rect_.x;
      text = {icon.x + icon.width, rect_.y, rect_.width - 2.0f * left, rect_.height};
    } else {
      text = {rect_.x, rect_.y, rect_.width, icon.y - rect_.y};
    }
  }
  const bool roomForDetail = !detail_.empty() && text.height >= 120.0f;
  const float labelSize = std::clamp(text.height * (roomForDetail ? 0.3f : 0.4f), 10.0f, 64.0f);
  Rect labelRect = text;
  if (roomForDetail) {
    labelRect = {text.x, text.y + text.height * 0.4f, text.width, text.height * 0.6f};
    Rect detailRect{text.x, text.y, text.width, text.height * 0.4f};
    p.Label(detail_, detailRect, std::clamp(text.height * 0.14f, 10.0f, 36.0f), kText);
  }
  p.Label(label_, labelRect, labelSize, kText);
}

}  // namespace engine
