/*
 * Computes a canvas scale factor, either a constant or one from the ratios of screen to reference
 * size. Changing a setting makes the canvas refresh, and the canvas calls back into
 * ComputeScaleFactor while the scaler is active.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_ > 0.0f ? constantScale_ : 1.0f;
  // A reference without area can't be divided by, so the canvas stays unscaled.
  if (reference_.x <= 0.0f || reference_.y <= 0.0f) return 1.0f;
  const float sx = static_cast<float>(Screen::width()) / reference_.x;
  const float sy = static_cast<float>(Screen::height()) / reference_.y;
  switch (matchMode_) {
    // For a 1080 x 1920 reference on a 1080 x 2400 screen the ratios are 1 and 1.25. Expand takes
    // 1, so the canvas is never smaller than the reference; Shrink takes 1.25, so it is never
    // larger.
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      // Interpolating in log space treats halving and doubling alike.
      float logWeighted = LerpUnclamped(std::log2(sx), std::log2(sy), Clamp01(match_));
      // Ratios 2 and 0.5 with match 0.5 have logs 1 and -1, which average to 0 and give factor 1;
      // a plain average would give 1.25.
      return std::exp2(logWeighted);
    }
  }
}

void CanvasScaler::Apply() {
  if (auto* c = GetComponent<Canvas>()) c->Refresh();
}

void CanvasScaler::SetUiScaleMode(ScaleMode m) {
  scaleMode_ = m;
  Apply();
}
void CanvasScaler::SetReferenceResolution(Vector2 r) {
  reference_ = r;
  Apply();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode m) {
  matchMode_ = m;
  Apply();
}
void CanvasScaler::SetMatchWidthOrHeight(float m) {
  match_ = m;
  Apply();
}
void CanvasScaler::SetScaleFactor(float f) {
  constantScale_ = f;
  Apply();
}

QUIMBEL_ENUM_NAMES(CanvasScaler::ScaleMode, {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                   {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"})
QUIMBEL_ENUM_NAMES(CanvasScaler::ScreenMatchMode,
                   {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                   {CanvasScaler::ScreenMatchMode::Expand, "Expand"}, {CanvasScaler::ScreenMatchMode::Shrink, "Shrink"})

void CanvasScaler::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("uiScaleMode", scaleMode_);
  v.Field("referenceResolution", reference_);
  v.Field("screenMatchMode", matchMode_);
  v.Field("matchWidthOrHeight", match_);
  v.Field("scaleFactor", constantScale_);
  // The fields above are written without their setters, so one refresh follows once all are
  // loaded.
  if (v.loading()) Apply();
}

}  // namespace engine
