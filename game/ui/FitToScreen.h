// FitToScreen: scales a full-screen picture so that it covers its canvas (cropped on the other
// axis). Fit() uses the outermost canvas above the object; Fit(canvas) a given one.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class FitToScreen : public engine::Script {
  QUIMBEL_COMPONENT(FitToScreen, engine::Script)
 public:
  engine::Ref<engine::Canvas> m_Canvas;
  engine::Ref<engine::RectTransform> m_RectTransform;

  void Fields(engine::FieldVisitor& v) override;
  // Fits to the outermost canvas above, then rebuilds the canvases and the own layout at once.
  virtual void Fit();
  // Fits to the given canvas; a zero size on either side leaves the scale alone (warning).
  virtual void Fit(engine::Canvas* canvas);

 protected:
  void Start() override;

 private:
  static engine::Routine FitAtEndOfFrame(FitToScreen* self);
};
