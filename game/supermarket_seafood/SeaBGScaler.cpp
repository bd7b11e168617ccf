#include "game/supermarket_seafood/SeaBGScaler.h"

#include <algorithm>

void SeaBGScaler::Fields(engine::FieldVisitor& v) {
  v.Field("rectTransform", rectTransform);
  v.Field("canvas", canvas);
  v.Field("extraYScaleFactor", extraYScaleFactor);
}

void SeaBGScaler::Start() {
  if (!rectTransform || !canvas) return;
  const engine::Rect bg = rectTransform->rect();
  const engine::Rect screen = canvas->rect();
  if (bg.width <= 0 || bg.height <= 0) return;
  const float s = std::max(screen.width / bg.width, extraYScaleFactor * (screen.height / bg.height));
  rectTransform->SetLocalScale({s, s, 1});
}
