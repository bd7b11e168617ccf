// UiRenderer: draws the scene's UI on a painter. Root canvases (and nested canvases that sort
// on their own) are drawn by sorting order, then in the order they were enabled; inside a
// canvas, objects are drawn in hierarchy order. Canvas-group alpha multiplies every colour;
// Mask and RectMask2D clip the children to the object's rectangle. A sprite naming a picture is
// drawn with it, rasterised at the drawn size. Sprites without pixels are drawn as placeholders:
// rounded boxes in the sprite's colour, with the sprite's name in a corner only when placeholder
// names are asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class FontCache;
class GameObject;
class Image;
class Painter;
class PictureCache;
struct PaintVertex;
class RectTransform;
class SkeletonGraphic;
class Sprite;
class Text;
class TextPainter;
class TextureCache;

class UiRenderer {
 public:
  UiRenderer(Painter& painter, TextureCache& textures, PictureCache& pictures, TextPainter& text, int targetWidth,
             int targetHeight, bool placeholderNames = false);

  void DrawScene();

 private:
  struct Layer {
    Canvas* canvas;
    int order;
    std::size_t sequence;
    std::vector<Rect> clips;  // inherited from the parents of a nested canvas
  };

  void CollectLayers(std::vector<Layer>& layers) const;
  void CollectNested(GameObject& object, std::vector<Layer>& layers, std::vector<Rect>& clips) const;
  void DrawObject(GameObject& object, bool isLayerRoot);
  void DrawImage(const Image& image, float alpha);
  // The target pixels a sprite's picture is rasterised at for this image.
  Vector2 PictureSize(const Image& image, const Sprite& sprite) const;
  void DrawPlaceholder(const Image& image, const std::vector<PaintVertex>& mesh, Color color);
  struct BoxStyle {
    float roundness;  // the corner radius as a share of the shorter side
    float maxRadius;  // target pixels
    bool lip;         // stands on a darker bottom edge
  };
  void DrawBox(const Rect& box, Color color, BoxStyle style);
  void DrawPlaceholderName(const std::string& name, const Rect& box, Color color);
  void DrawText(const Text& text, float alpha);
  void DrawSkeleton(const SkeletonGraphic& graphic, float alpha);

  // World space to target pixels (y down) through the current canvas's camera, if any.
  Vector2 ToTarget(Vector3 world) const;
  Rect TargetBounds(const RectTransform& rt) const;
  bool AxisAligned(const RectTransform& rt) const;  // unrotated on the target

  Painter& painter_;
  TextureCache& textures_;
  PictureCache& pictures_;
  TextPainter& text_;
  float scaleX_, scaleY_;
  float targetWidth_;
  bool placeholderNames_;
  const Camera* camera_ = nullptr;
};

}  // namespace engine
