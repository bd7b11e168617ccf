// OverlayLayer: what the desktop program draws above the game (test ads, the consent form). It
// lives outside the scene, so no scene query or raycast finds it; it steps with unscaled time,
// is drawn after the scene, and sees pointer input before the event system. Run-scoped.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Input.h"

namespace engine {

class OverlayPainter;

// One overlay; rectangles and points are logical screen pixels, origin bottom-left.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void Step(double /*unscaledDeltaTime*/) {}
  virtual void Draw(OverlayPainter& painter) const = 0;
  // A modal overlay covers the screen and takes every pointer event while it is shown.
  virtual bool modal() const { return false; }
  // Where a non-modal overlay takes presses.
  virtual Rect bounds() const { return {}; }
  // A press and its release both inside this overlay (the release point given).
  virtual void OnClick(Vector2 /*releasePoint*/, Vector2 /*pressPoint*/) {}
  bool closed() const { return closed_; }

 protected:
  void Close() { closed_ = true; }  // removed at the next step or pointer event

 private:
  bool closed_ = false;
};

class OverlayLayer {
 public:
  static OverlayLayer& Current();  // this run's layer (steps itself once something is added)

  void Add(std::shared_ptr<Overlay> overlay);  // on top of the others
  void Remove(const Overlay* overlay);
  const std::vector<std::shared_ptr<Overlay>>& overlays() const { return overlays_; }
  bool empty() const { return overlays_.empty(); }
  bool modalShown() const;

  // A pointer event from the window; true when an overlay took it (the game never sees it).
  // A release goes where its press went; the game keeps releases of its own presses.
  bool HandlePointer(const PointerInput& event);
  void Step(double unscaledDeltaTime);       // steps the overlays and drops closed ones
  void Draw(OverlayPainter& painter) const;  // bottom to top

 private:
  Overlay* TopAt(Vector2 point) const;
  void DropClosed();

  std::vector<std::shared_ptr<Overlay>> overlays_;
  struct Press {
    std::weak_ptr<Overlay> overlay;
    Vector2 point;
  };
  std::map<int, Press> presses_;  // pointers pressed on an overlay
};

// A pointer event from the platform (the window's mouse, scripted taps): offered to this run's
// overlays first, then to the game's input.
void RoutePointer(const PointerInput& event);

}  // namespace engine
