// Image: a graphic showing a sprite, simple, sliced, tiled or filled (a fill amount along a
// direction or around a centre). Its natural size is the sprite's pixel size.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;

class Image : public Graphic, public ILayoutElement {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins by method: Horizontal Left=0 Right=1; Vertical Bottom=0 Top=1;
  // radial ones BottomLeft/Bottom=0, TopLeft/Left=1, TopRight/Top=2, BottomRight/Right=3.

  Sprite* sprite() const { return sprite_; }
  void SetSprite(Sprite* sprite) { sprite_ = sprite; }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to [0, 1]; NaN reads as 0
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v) { fillCenter_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }

  // Sets the rectangle to the sprite's pixel size (the anchors collapse onto anchorMin).
  void SetNativeSize() override;

  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  Sprite* sprite_ = nullptr;
  Type type_ = Type::Simple;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
