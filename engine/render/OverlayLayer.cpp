// OverlayLayer: the overlay stack, its pointer routing and its frame step.
#include "engine/render/OverlayLayer.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Keeps one overlay stack per run, with later overlays drawn over earlier ones and asked first for
// the pointer. RoutePointer offers each event to the stack, and what it declines goes to the
// game's Input. A press is remembered by pointer id, so its release returns to whichever side took
// the press. Closed overlays are skipped at once and erased later.
struct Slot {
  OverlayLayer layer;
  bool stepping = false;  // the input-phase system is added
};
}  // namespace

OverlayLayer& OverlayLayer::Current() { return RunLocal<Slot>().layer; }

void OverlayLayer::Add(std::shared_ptr<Overlay> overlay) {
  if (!overlay) return;
  overlays_.push_back(std::move(overlay));
  Slot& slot = RunLocal<Slot>();
  // Only the run's own layer is stepped by the runtime, and its system is added once, on the first
  // overlay.
  if (&slot.layer != this || slot.stepping) return;
  slot.stepping = true;
  Runtime& runtime = Runtime::Current();
  runtime.AddSystem(FramePhase::Input, [this, &runtime] { Step(runtime.clock().unscaledDeltaTime); });
}

void OverlayLayer::Remove(const Overlay* overlay) {
  std::erase_if(overlays_, [overlay](const auto& o) { return o.get() == overlay; });
}

bool OverlayLayer::modalShown() const {
  return std::any_of(overlays_.begin(), overlays_.end(), [](const auto& o) { return !o->closed() && o->modal(); });
}

Overlay* OverlayLayer::TopAt(Vector2 point) const {
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
    Overlay& o = **it;
    if (o.closed()) continue;
    // A modal overlay takes every point, so nothing below it can be hit.
    if (o.modal() || o.bounds().Contains(point)) return &o;
  }
  return nullptr;
}

bool OverlayLayer::HandlePointer(const PointerInput& e) {
  DropClosed();
  switch (e.kind) {
    case PointerInput::Kind::Down: {
      Overlay* top = TopAt(e.position);
      if (!top) return false;
      // Finds the shared pointer behind the raw one, so that the press can tell later whether the
      // overlay still exists.
      for (const auto& o : overlays_)
        if (o.get() == top) presses_[e.pointerId] = {o, e.position};
      return true;
    }
    case PointerInput::Kind::Up:
    case PointerInput::Kind::Cancel: {
      auto it = presses_.find(e.pointerId);
      // Let through even under a modal overlay that appeared meanwhile, so the game sees its press
      // end.
      if (it == presses_.end()) return false;  // the game's own press
      Press press = it->second;
      presses_.erase(it);
      auto overlay = press.overlay.lock();
      // A click needs the pressed overlay alive, open and still topmost at the release point;
      // otherwise the release is swallowed without one.
      if (e.kind == PointerInput::Kind::Up && overlay && !overlay->closed() && TopAt(e.position) == overlay.get())
        overlay->OnClick(e.position, press.point);
      DropClosed();
      return true;
    }
    case PointerInput::Kind::Move:
    case PointerInput::Kind::Scroll: return presses_.count(e.pointerId) > 0 || modalShown();
  }
  return false;
}

void OverlayLayer::Step(double dt) {
  // The copy also keeps each overlay alive until the loop ends.
  auto snapshot = overlays_;  // an overlay may add or remove others while stepping
  for (const auto& o : snapshot)
    if (!o->closed()) o->Step(dt);
  DropClosed();
}

void OverlayLayer::Draw(OverlayPainter& painter) const {
  for (const auto& o : overlays_)
    if (!o->closed()) o->Draw(painter);
}

void OverlayLayer::DropClosed() {
  std::erase_if(overlays_, [](const auto& o) { return o->closed(); });
}

void RoutePointer(const PointerInput& e) {
  if (OverlayLayer::Current().HandlePointer(e)) return;
  switch (e.kind) {
    case PointerInput::Kind::Down: Input::PointerDown(e.position, e.pointerId); break;
    case PointerInput::Kind::Up: Input::PointerUp(e.position, e.pointerId); break;
    case PointerInput::Kind::Move: Input::PointerMove(e.position, e.pointerId); break;
    case PointerInput::Kind::Cancel: Input::PointerCancel(e.pointerId); break;
    case PointerInput::Kind::Scroll: Input::Scroll(e.scroll); break;
  }
}

}  // namespace engine
