// Graphic: the base of everything drawn on a canvas (images, texts). It has a colour and may be
// a raycast target. Every graphic is registered (from construction to destruction), and listed
// while active and enabled, for the raycaster, so that subclasses need not call base lifecycle
// hooks.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Script.h"
#include "engine/core/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Script {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  Graphic();
  ~Graphic() override;

  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value);

  RectTransform* rectTransform() const;
  Canvas* canvas() const;  // the nearest enabled canvas above (or on) the object

  // Whether a screen point inside the rectangle may hit this graphic; override for shaped hits.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const { return true; }
  // Sizes the rectangle to the content's natural size (a sprite's pixels, a text's extent).
  virtual void SetNativeSize() {}

  // Every graphic of the run, in no particular order (filter with isActiveAndEnabled()).
  static const std::vector<Graphic*>& All();
  // The graphics between their OnEnable and OnDisable, in no particular order: the few of All()
  // on screen.
  static const std::vector<Graphic*>& Enabled();

 protected:
  void HooksEnabledChanged() final;

 private:
  static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
  std::size_t registryIndex_ = 0;
  std::size_t enabledIndex_ = kNotListed;
  Color color_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
