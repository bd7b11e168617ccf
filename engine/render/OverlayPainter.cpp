// OverlayPainter: screen rectangles flipped onto the target.
#include "engine/render/OverlayPainter.h"

#include <algorithm>

#include "engine/media/PictureSet.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureCache.h"
#include "engine/render/TextPainter.h"

namespace engine {

// Turns overlay drawing in screen pixels with y up into painter calls in target pixels with y
// down. Every shape passes through ToTarget, which flips by the rectangle's top edge before
// scaling: on a screen 100 high at scale 2, y 10 and height 20 give a target y of (100 - 10 - 20)
// * 2 = 140.
Rect OverlayPainter::ToTarget(const Rect& r) const {
  return {r.x * scale_, (static_cast<float>(height_) - r.y - r.height) * scale_, r.width * scale_, r.height * scale_};
}

void OverlayPainter::Fill(const Rect& r, Color color) { painter_.FillRect(ToTarget(r), color); }

void OverlayPainter::Outline(const Rect& r, float t, Color color) {
  // Half the shorter side is the limit, so opposite bars can meet but not cross. The side bars
  // leave out the corners, which a translucent colour would otherwise darken.
  t = std::min({t, r.width * 0.5f, r.height * 0.5f});
  Fill({r.x, r.y, r.width, t}, color);
  Fill({r.x, r.y + r.height - t, r.width, t}, color);
  Fill({r.x, r.y + t, t, r.height - 2 * t}, color);
  Fill({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, color);
}

void OverlayPainter::Label(const std::string& text, const Rect& r, float pixelSize, Color color) {
  text_.Label(text, ToTarget(r), pixelSize * scale_, color);
}

bool OverlayPainter::Picture(const std::string& name, const Rect& r) {
  if (!pictures_) return false;
  const Rect target = ToTarget(r);
  SDL_Texture* picture = pictures_->Get(PictureSet::Path(name), target.width, target.height);
  if (!picture) return false;
  painter_.Blit(picture, target, Color::white());
  return true;
}

}  // namespace engine
