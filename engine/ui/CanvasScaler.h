// CanvasScaler: chooses the canvas scale factor from the screen size and a reference resolution.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return scaleMode_; }
  void SetUiScaleMode(ScaleMode m);
  Vector2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 r);
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode m);
  float matchWidthOrHeight() const { return match_; }  // 0 = match width, 1 = match height
  void SetMatchWidthOrHeight(float m);
  float scaleFactor() const { return constantScale_; }  // the factor in constant pixel size mode
  void SetScaleFactor(float f);

  // The factor for the current screen.
  float ComputeScaleFactor() const;

 protected:
  void OnEnable() override { Apply(); }
  void OnDisable() override { Apply(); }

 private:
  void Apply();
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_{1080.0f, 1920.0f};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.0f;
  float constantScale_ = 1.0f;
};

}  // namespace engine
