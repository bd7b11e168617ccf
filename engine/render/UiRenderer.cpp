// UiRenderer: layers of canvases, the hierarchy walk, and the drawing of each graphic kind.
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/render/ImageMesh.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureCache.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Draws a frame in two passes: one walk gathers the active root canvases and the nested canvases
// that sort on their own into layers, then each layer is sorted and its hierarchy drawn parent
// first. The two passes share camera_, which must be set for the current canvas before ToTarget is
// used, since every position and clip rectangle goes through it. Images and skeleton parts try a
// picture first, and images then a texture; what is left is drawn as a silhouette, a box or the
// bare mesh. Each clip pushed on the painter is popped before the same function returns.
constexpr float kLabelSize = 18.0f;        // placeholder names, logical pixels
constexpr float kMaxCornerRadius = 28.0f;  // logical pixels
constexpr float kLipShade = 0.8f;          // the darker bottom edge of a placeholder box
constexpr float kMaxLipHeight = 8.0f;      // logical pixels

// Tints by multiplying channel by channel, so white leaves the other colour unchanged and the two
// alphas combine: 0.5 and 0.5 give 0.25.
Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Casts are answered per dynamic type (a frame asks them of every component it passes).
template <class T>
T* Enabled(const GameObject& g) {
  // Takes the first enabled match in component order, so a disabled component is passed over and a
  // later enabled one of the same type still counts. Null means that none is enabled.
  for (const auto& c : g.components())
    if (auto* t = As<T>(c.get()); t && t->enabled()) return t;
  return nullptr;
}

// Does not ask for a rectangle: CollectNested and DrawObject each also check for a RectTransform
// before they clip.
bool ClipsChildren(const GameObject& g) { return Enabled<RectMask2D>(g) || Enabled<Mask>(g); }

// A nested canvas that sorts on its own is drawn as its own layer.
bool StartsLayer(const GameObject& g) {
  // CollectNested adds a layer on this answer and DrawObject skips the object on the same answer.
  // If the two used different tests, a canvas would be drawn twice or not at all.
  auto* c = Enabled<Canvas>(g);
  return c && c->overrideSorting();
}

// A descriptor sprite without a PNG is a placeholder; run-time sprites have no path.
bool HasPixels(const Sprite& s) { return !s.pngPath.empty() || s.path().empty(); }

// Black or white, whichever reads on the colour.
Color LabelColour(Color c) {
  // Weights the channels by how bright the eye finds them. Pure green gives 0.587, above the
  // threshold, and gets black ink; pure red gives 0.299 and gets white.
  float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return luma > 0.55f ? Color{0, 0, 0, 0.75f} : Color{1, 1, 1, 0.85f};
}

// Alpha is kept, so the shaded colour is darker but no more transparent.
Color Shaded(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// The limits start inverted so that the first vertex replaces all four. An empty list would return
// that inverted rectangle; DrawImage returns on an empty mesh before this can be reached.
Rect Bounds(const std::vector<PaintVertex>& vertices) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const PaintVertex& v : vertices) {
    x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace

// The scales are worked out once, from the screen size at construction: a target 1440 wide on a
// logical screen of 720 gives scaleX_ = 2. The lower limit of 1 avoids a division by zero when the
// screen has no size yet.
UiRenderer::UiRenderer(Painter& painter, TextureCache& textures, PictureCache& pictures, TextPainter& text,
                       int targetWidth, int targetHeight, bool placeholderNames)
    : painter_(painter),
      textures_(textures),
      pictures_(pictures),
      text_(text),
      scaleX_(static_cast<float>(targetWidth) / static_cast<float>(std::max(1, Screen::width()))),
      scaleY_(static_cast<float>(targetHeight) / static_cast<float>(std::max(1, Screen::height()))),
      targetWidth_(static_cast<float>(targetWidth)),
      placeholderNames_(placeholderNames) {}

// Without a camera, world coordinates are taken as screen points. Screen y grows upwards and
// target y downwards, so y is flipped before scaling: with a height of 1280 and a scale of 2, y =
// 1280 lands on 0 and y = 0 on 2560.
Vector2 UiRenderer::ToTarget(Vector3 world) const {
  Vector3 p = camera_ ? camera_->WorldToScreenPoint(world) : world;
  return {p.x * scaleX_, (static_cast<float>(Screen::height()) - p.y) * scaleY_};
}

// Takes the extremes of all four corners, so a rotated rectangle gives the upright box around it.
// Clips use this box as well.
Rect UiRenderer::TargetBounds(const RectTransform& rt) const {
  auto corners = rt.GetWorldCorners();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& c : corners) {
    Vector2 p = ToTarget(c);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

// Tests that the left edge is vertical and the top edge horizontal, each within half a target
// pixel. A quarter turn fails the test, but a half turn or a mirrored rectangle passes, since the
// edges stay parallel to the axes.
bool UiRenderer::AxisAligned(const RectTransform& rt) const {
  auto corners = rt.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const Vector2 a = ToTarget(corners[0]), b = ToTarget(corners[1]), c = ToTarget(corners[2]);
  return std::fabs(a.x - b.x) < 0.5f && std::fabs(b.y - c.y) < 0.5f;
}

void UiRenderer::DrawScene() {
  std::vector<Layer> layers;
  CollectLayers(layers);
  // Equal sorting orders fall back to the sequence number, which keeps the order in which the
  // layers were collected.
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  for (const Layer& layer : layers) {
    Canvas* c = layer.canvas;
    const Canvas* root = c->rootCanvas();
    // The root canvas decides the camera for a nested one too, the same choice CollectLayers made
    // when it measured the clips. An overlay canvas gets null; the others take their own camera,
    // or the main one when they have none.
    camera_ = root && root->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay
                  ? (root->worldCamera() ? root->worldCamera() : Camera::main())
                  : nullptr;
    // A nested canvas is drawn apart from its parents, so the clips they would have pushed are put
    // back here, outermost first.
    for (const Rect& r : layer.clips) painter_.PushClip(r);
    // Passing true lets the layer's own object through the StartsLayer test that would otherwise
    // skip it.
    DrawObject(c->gameObject(), true);
    for (std::size_t i = 0; i < layer.clips.size(); ++i) painter_.PopClip();
  }
  camera_ = nullptr;
}

void UiRenderer::CollectLayers(std::vector<Layer>& layers) const {
  std::vector<Canvas*> roots;
  for (Canvas* c : Canvas::Active())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  // A root is added before its nested canvases, so at equal sorting order it has the lower
  // sequence number and is drawn beneath them.
  for (Canvas* c : roots) {
    layers.push_back({c, c->sortingOrder(), layers.size(), {}});
    std::vector<Rect> clips;
    // TargetBounds reads camera_, so this const method has to set it for the canvas being walked
    // and clear it afterwards. Without that, the clips would be measured as if the canvas were an
    // overlay.
    auto* self = const_cast<UiRenderer*>(this);
    self->camera_ = c->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay
                        ? (c->worldCamera() ? c->worldCamera() : Camera::main())
                        : nullptr;
    CollectNested(c->gameObject(), layers, clips);
    self->camera_ = nullptr;
  }
}

// Keeps in clips the rectangles of the clipping ancestors of the current object, pushing on the
// way down and popping on the way up. Each layer stores its own copy, so later pops don't change
// it.
void UiRenderer::CollectNested(GameObject& object, std::vector<Layer>& layers, std::vector<Rect>& clips) const {
  const bool clip = ClipsChildren(object) && object.transform().AsRectTransform();
  if (clip) clips.push_back(TargetBounds(*object.transform().AsRectTransform()));
  for (GameObject* child : object.Children()) {
    if (!child->activeInHierarchy()) continue;
    if (StartsLayer(*child)) {
      auto* canvas = Enabled<Canvas>(*child);
      layers.push_back({canvas, canvas->sortingOrder(), layers.size(), clips});
    }
    // The walk goes on below a nested layer too, so a sorting canvas inside another one becomes a
    // layer of its own with the clips of both levels.
    CollectNested(*child, layers, clips);
  }
  if (clip) clips.pop_back();
}

// Draws the object's own graphics in component order, then its children over them. A child that
// starts a layer is left out, because DrawScene draws it in its own turn.
void UiRenderer::DrawObject(GameObject& object, bool isLayerRoot) {
  if (!object.activeInHierarchy() || (!isLayerRoot && StartsLayer(object))) return;
  const float alpha = CanvasGroup::CombinedAlpha(object);
  const Mask* mask = Enabled<Mask>(object);
  for (const auto& c : object.components()) {
    auto* b = As<Behaviour>(c.get());
    // Zero alpha skips the object's graphics but not its children, which work out their combined
    // alpha for themselves.
    if (!b || !b->enabled() || alpha <= 0.0f) continue;
    if (auto* image = As<Image>(c.get())) {
      if (!mask || mask->showMaskGraphic()) DrawImage(*image, alpha);
    } else if (auto* text = As<Text>(c.get())) {
      if (!mask || mask->showMaskGraphic()) DrawText(*text, alpha);
    } else if (auto* skeleton = As<SkeletonGraphic>(c.get())) {
      DrawSkeleton(*skeleton, alpha);
    }
  }
  const RectTransform* rt = object.transform().AsRectTransform();
  const bool clip = ClipsChildren(object) && rt;
  // Pushed after the object's own graphics, so the clip limits the children and not the object
  // itself. When nothing of the clip is left the children are skipped, but the pop below must
  // still happen.
  if (clip) painter_.PushClip(TargetBounds(*rt));
  if (!clip || !painter_.clippedAway())
    for (GameObject* child : object.Children()) DrawObject(*child, false);
  if (clip) painter_.PopClip();
}

// Builds the mesh in local units, then takes the first source that works: the sprite's picture,
// its texture, and finally a placeholder or, with no sprite, a plain coloured mesh.
void UiRenderer::DrawImage(const Image& image, float alpha) {
  const RectTransform* rt = image.rectTransform();
  if (!rt) return;
  Sprite* sprite = image.sprite();
  ImageShape shape;
  shape.type = image.type();
  shape.fillMethod = image.fillMethod();
  shape.fillOrigin = image.fillOrigin();
  shape.fillAmount = image.fillAmount();
  shape.fillClockwise = image.fillClockwise();
  shape.fillCenter = image.fillCenter();
  shape.preserveAspect = image.preserveAspect();
  if (sprite) {
    shape.spriteSize = sprite->size;
    const SpriteBorder& b = sprite->border;
    shape.border[0] = b.left, shape.border[1] = b.bottom, shape.border[2] = b.right, shape.border[3] = b.top;
  }
  std::vector<MeshVertex> mesh = BuildImageMesh(rt->rect(), shape);
  if (mesh.empty()) return;
  Color colour = image.color();
  colour.a *= alpha;

  if (sprite && !sprite->picturePath.empty()) {
    // The drawn size is needed before the lookup because the picture is requested at that size. A
    // null result falls through to the texture path below.
    const Vector2 size = PictureSize(image, *sprite);
    if (SDL_Texture* picture = pictures_.Get(sprite->picturePath, size.x, size.y)) {
      std::vector<PaintVertex> vertices;
      vertices.reserve(mesh.size());
      // The picture is used whole, so the mesh's uv needs no region, just a flip of v.
      for (const MeshVertex& m : mesh)
        vertices.push_back({ToTarget(rt->TransformPoint({m.position.x, m.position.y, 0})), {m.uv.x, 1.0f - m.uv.y}});
      painter_.Triangles(vertices, picture, colour);
      return;
    }
  }

  std::shared_ptr<Texture2D> texture = sprite && HasPixels(*sprite) ? sprite->texture() : nullptr;
  // Placeholder art, also when it reaches us as a texture (a run-time copy, a PNG that failed).
  Color placeholderColour = sprite ? sprite->color : Color::white();
  if (texture && texture->placeholder()) {
    // The art's first pixel stands for its colour. Dropping the texture then sends the image down
    // the placeholder path below.
    placeholderColour = texture->GetPixel(0, 0);
    texture = nullptr;
  }
  SDL_Texture* sdl = texture ? textures_.Get(texture) : nullptr;
  Rect region = sprite ? sprite->textureRect() : Rect{};
  std::vector<PaintVertex> vertices;
  vertices.reserve(mesh.size());
  for (const MeshVertex& m : mesh) {
    PaintVertex v{ToTarget(rt->TransformPoint({m.position.x, m.position.y, 0})), {}};
    if (sdl) {
      const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
      // Maps the mesh's 0 to 1 range into the sprite's region of the texture, then flips v. With a
      // region at x = 64 and 32 wide in a texture of 256, uv.x = 0.5 gives (64 + 16) / 256 =
      // 0.3125.
      v.uv = {(region.x + m.uv.x * region.width) / w, 1.0f - (region.y + m.uv.y * region.height) / h};
    }
    vertices.push_back(v);
  }
  // A texture the cache could not supply leaves sdl null, so that image also ends up as a
  // placeholder.
  if (sdl) {
    painter_.Triangles(vertices, sdl, colour);
    return;
  }
  if (!sprite) {
    painter_.Triangles(vertices, nullptr, colour);
    return;
  }
  DrawPlaceholder(image, vertices, Times(colour, placeholderColour));
}

Vector2 UiRenderer::PictureSize(const Image& image, const Sprite& sprite) const {
  const RectTransform& rt = *image.rectTransform();
  const Rect local = rt.rect();
  // Guards the divisions by width and height below.
  if (local.width <= 0 || local.height <= 0) return {0, 0};
  // Target pixels per local unit along each edge, so rotation and cameras count.
  const auto corners = rt.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  const Vector2 origin = ToTarget(corners[0]), up = ToTarget(corners[1]), right = ToTarget(corners[3]);
  // Measures the drawn length of the bottom edge: 200 local units drawn over 400 target pixels
  // give 2 pixels per unit, at whatever angle the edge lies.
  const float perX = std::hypot(right.x - origin.x, right.y - origin.y) / local.width;
  const float perY = std::hypot(up.x - origin.x, up.y - origin.y) / local.height;
  const Image::Type type = image.type();
  // Sliced and tiled images use the sprite's own size, not the rectangle's: at 2 pixels per unit,
  // a sprite 50 wide asks for 100 pixels however wide the image is.
  if (type == Image::Type::Sliced || type == Image::Type::Tiled) return {sprite.size.x * perX, sprite.size.y * perY};
  Vector2 size{local.width, local.height};
  if (image.preserveAspect() && sprite.size.x > 0 && sprite.size.y > 0) {
    // The tighter side decides: a 50 by 50 sprite in a 200 by 100 rectangle has fit = min(4, 2) =
    // 2, so it becomes 100 by 100.
    const float fit = std::min(local.width / sprite.size.x, local.height / sprite.size.y);
    size = {sprite.size.x * fit, sprite.size.y * fit};
  }
  return {size.x * perX, size.y * perY};
}

// Needs an image with a sprite and a non-empty mesh already in target pixels; DrawImage ensures
// both.
void UiRenderer::DrawPlaceholder(const Image& image, const std::vector<PaintVertex>& mesh, Color color) {
  const Rect box = Bounds(mesh);
  const Sprite& sprite = *image.sprite();
  ShapePainter shapes(painter_, text_, scaleY_);
  // Fills and rotated images keep their exact shape; the rest take their kind's silhouette or
  // become a rounded box (a pill for "pill").
  if (image.type() == Image::Type::Filled || !AxisAligned(*image.rectTransform()))
    painter_.Triangles(mesh, nullptr, color);
  else if (sprite.shape.empty() || !shapes.Draw(sprite.shape, box, color))
    DrawBox(box, color,
            sprite.shape == "pill" ? BoxStyle{0.5f, 1e9f, false} : BoxStyle{0.2f, kMaxCornerRadius * scaleY_, true});
  // A sprite with a shape gets that shape's label even when the shape was drawn as a box or a bare
  // mesh. The sprite's name is considered just for those without a shape.
  if (!sprite.shape.empty()) shapes.Label(ShapePainter::LabelOf(sprite), box, color);
  else if (placeholderNames_) DrawPlaceholderName(sprite.name(), box, color);
}

// Works in target pixels with y down. A 200 by 100 box at roundness 0.2 and scaleY_ 1 gets a
// radius of 20 and a lip of min(6, 8) = 6.
void UiRenderer::DrawBox(const Rect& box, Color color, BoxStyle style) {
  // Backgrounds spanning the screen stay square, so no corner shows what is behind them.
  if (box.width >= targetWidth_ * 0.95f) {
    painter_.FillRect(box, color);
    return;
  }
  const float radius = std::min(std::min(box.width, box.height) * style.roundness, style.maxRadius);
  const float lip = std::min(box.height * 0.06f, kMaxLipHeight * scaleY_);
  // A lip under two logical pixels is left out, which rules out boxes lower than about 33.
  // Translucent boxes have none either, as the darker box would show through the face where they
  // overlap.
  if (!style.lip || lip < 2.0f * scaleY_ || color.a < 0.99f) {
    painter_.FillRoundedRect(box, radius, color);
    return;
  }
  // An opaque box stands on a darker lip, which reads as a raised tile. The face hides all of
  // the lip's box but its bottom edge and corners, so only that strip is drawn.
  painter_.PushClip({box.x, box.yMax() - lip - radius, box.width, lip + radius});
  painter_.FillRoundedRect(box, radius, Shaded(color, kLipShade));
  painter_.PopClip();
  painter_.FillRoundedRect({box.x, box.y, box.width, box.height - lip}, radius, color);
}

void UiRenderer::DrawPlaceholderName(const std::string& name, const Rect& box, Color color) {
  const float size = kLabelSize * scaleY_;
  // At scaleY_ 1 the box must be at least 27 high and 54 wide to carry a name. Nearly transparent
  // boxes get none.
  if (box.height < size * 1.5f || box.width < size * 3.0f || color.a < 0.2f) return;
  // A small label in the top-left corner, out of the way of the captions centred on the box.
  const float inset = size * 0.4f;
  const Rect corner{box.x + inset, box.y + inset, box.width - 2 * inset, size * 1.3f};
  const Color ink = LabelColour(color);
  // The label fades with its box: white ink of 0.85 on an opaque box is drawn at 0.595.
  text_.Label(name, corner, size, ink.WithAlpha(ink.a * color.a * 0.7f), TextPainter::Align::Left);
}

void UiRenderer::DrawText(const Text& text, float alpha) {
  const RectTransform* rt = text.rectTransform();
  if (!rt) return;
  const Rect local = rt->rect();
  const Rect bounds = TargetBounds(*rt);
  // Gives the text target pixels per local unit: a rectangle 300 wide drawn over 600 pixels has a
  // scale of 2. The height is used when there is no width, and with neither nothing is drawn.
  float scale = local.width > 0 ? bounds.width / local.width : (local.height > 0 ? bounds.height / local.height : 0);
  if (scale <= 0) return;
  text_.Draw(text, bounds, scale, alpha, Enabled<Outline>(text.gameObject()));
}

// Draws the items in list order, each as an upright box centred on its transformed position, so
// later items cover earlier ones.
void UiRenderer::DrawSkeleton(const SkeletonGraphic& graphic, float alpha) {
  const Transform& t = graphic.transform();
  const Vector3 scale = t.lossyScale();
  for (const SkeletonGraphic::DrawItem& item : graphic.drawList()) {
    if (!item.attachment) continue;
    Vector2 centre = ToTarget(t.TransformPoint({item.position.x, item.position.y, 0}));
    // The absolute value keeps the size positive when the skeleton is mirrored by a negative
    // scale.
    float w = item.attachment->size.x * std::fabs(scale.x) * scaleX_;
    float h = item.attachment->size.y * std::fabs(scale.y) * scaleY_;
    if (w <= 0 || h <= 0) w = h = 24.0f * scaleY_;  // an attachment without a size still shows
    Color c = Times(item.color, item.attachment->color);
    c.a *= alpha;
    Rect box{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    if (!item.attachment->picturePath.empty())
      if (SDL_Texture* picture = pictures_.Get(item.attachment->picturePath, w, h)) {
        painter_.Blit(picture, box, c);
        // A part drawn from its picture gets neither silhouette nor label.
        continue;
      }
    ShapePainter shapes(painter_, text_, scaleY_);
    if (item.attachment->shape.empty() || !shapes.Draw(item.attachment->shape, box, c))
      DrawBox(box, c, {0.5f, 1e9f, false});  // body parts: pills and discs
    if (!item.attachment->label.empty()) shapes.Label(item.attachment->label, box, c);
    if (placeholderNames_) DrawPlaceholderName(item.attachment->name, box, c);
  }
}

}  // namespace engine
