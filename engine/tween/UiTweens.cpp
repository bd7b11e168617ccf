// UI property tweens, written through TweenProperty function pointers.
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Supplies the read and write functions that let the tween manager animate canvas group, graphic
// and rect transform values. Each public call packs its end value into four floats and hands them
// to Tweens::Property with a matching constant, whose functions then read the start value and
// write each step. The functions cast the component without a check, so a constant must be paired
// with a component of its own type. A running tween refers to its property by pointer, which is
// why these live at namespace scope.
const CanvasGroup& Group(const Component& c) { return static_cast<const CanvasGroup&>(c); }
const Graphic& Gfx(const Component& c) { return static_cast<const Graphic&>(c); }
const RectTransform& Rect(const Component& c) { return static_cast<const RectTransform&>(c); }

// Width 1: only the first float carries a value, and the same holds for the other single-value
// properties below.
const TweenProperty kGroupAlpha{[](const Component& c, float* out) { out[0] = Group(c).alpha(); },
                                [](Component& c, const float* v) { static_cast<CanvasGroup&>(c).SetAlpha(v[0]); }, 1,
                                false};
const TweenProperty kGraphicAlpha{[](const Component& c, float* out) { out[0] = Gfx(c).color().a; },
                                  [](Component& c, const float* v) {
                                    auto& g = static_cast<Graphic&>(c);
                                    // Takes the current colour on every write and replaces just
                                    // its alpha, so changes made to red, green or blue during the
                                    // tween survive.
                                    g.SetColor(g.color().WithAlpha(v[0]));
                                  },
                                  1, false};
// Writes alpha along with the colour, so running it beside an alpha tween on the same graphic
// leaves whichever wrote last.
const TweenProperty kGraphicColour{[](const Component& c, float* out) {
                                     const Color k = Gfx(c).color();
                                     out[0] = k.r, out[1] = k.g, out[2] = k.b, out[3] = k.a;
                                   },
                                   [](Component& c, const float* v) {
                                     static_cast<Graphic&>(c).SetColor({v[0], v[1], v[2], v[3]});
                                   },
                                   4, false};
const TweenProperty kAnchored{[](const Component& c, float* out) {
                                out[0] = Rect(c).anchoredPosition().x;
                                out[1] = Rect(c).anchoredPosition().y;
                              },
                              [](Component& c, const float* v) {
                                static_cast<RectTransform&>(c).SetAnchoredPosition({v[0], v[1]});
                              },
                              2, false};
// Reads y afresh on every write, so an x tween and a y tween can run on the same rect together.
// One moving x to 100 while the other moves y to 50 ends at (100, 50).
const TweenProperty kAnchoredX{[](const Component& c, float* out) { out[0] = Rect(c).anchoredPosition().x; },
                               [](Component& c, const float* v) {
                                 auto& r = static_cast<RectTransform&>(c);
                                 r.SetAnchoredPosition({v[0], r.anchoredPosition().y});
                               },
                               1, false};
// The counterpart for y, keeping whatever x is at the time of the write.
const TweenProperty kAnchoredY{[](const Component& c, float* out) { out[0] = Rect(c).anchoredPosition().y; },
                               [](Component& c, const float* v) {
                                 auto& r = static_cast<RectTransform&>(c);
                                 r.SetAnchoredPosition({r.anchoredPosition().x, v[0]});
                               },
                               1, false};

}  // namespace

// The zeros only fill the array; the property's write function reads the first float alone.
Tween UiTweens::Alpha(CanvasGroup& group, float to, float duration) {
  return Tweens::Property(group, kGroupAlpha, {to, 0, 0, 0}, duration);
}
Tween UiTweens::Alpha(Graphic& graphic, float to, float duration) {
  return Tweens::Property(graphic, kGraphicAlpha, {to, 0, 0, 0}, duration);
}
// The end value includes the alpha of `to`, so a colour given with alpha 0 also fades the graphic
// out.
Tween UiTweens::Colour(Graphic& graphic, Color to, float duration) {
  return Tweens::Property(graphic, kGraphicColour, {to.r, to.g, to.b, to.a}, duration);
}
// Moves both axes as one tween, overwriting x and y at each step; use the single-axis calls below
// when the other axis must stay free.
Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
  return Tweens::Property(rect, kAnchored, {to.x, to.y, 0, 0}, duration);
}
Tween UiTweens::AnchorPosX(RectTransform& rect, float to, float duration) {
  return Tweens::Property(rect, kAnchoredX, {to, 0, 0, 0}, duration);
}
Tween UiTweens::AnchorPosY(RectTransform& rect, float to, float duration) {
  return Tweens::Property(rect, kAnchoredY, {to, 0, 0, 0}, duration);
}

}  // namespace engine
