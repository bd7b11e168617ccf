/*
 * Turns each frame's pointer input into handler calls on the objects under the pointers. Each
 * event updates the stored state of its pointer, raycasts to find the topmost graphic, and then
 * drives hover, press, drag, click or scroll from that result. State persists between events, so a
 * press remembers what a later move or release must notify. Handlers may destroy objects, so
 * targets are kept as Ref and read again after calls. The order matters: the raycast and hover
 * update precede a press, and a release sends up, click and end of drag in turn.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace EE = ExecuteEvents;

namespace {

// Longest gap between two presses on the same object that still counts as a repeated click.
constexpr float kDoubleClickTime = 0.3f;

// Sibling indices from the root down: pre-order drawing compares these lexicographically.
std::vector<int> HierarchyPath(const GameObject* go) {
  std::vector<int> path;
  for (; go; go = go->parent()) path.push_back(go->transform().GetSiblingIndex());
  // Collected from the object upwards, so it is turned round. A parent {0, 2} sorts before its
  // child {0, 2, 1}, and both before the next sibling {0, 3}.
  std::reverse(path.begin(), path.end());
  return path;
}

// Masks above the graphic clip what it can be hit at.
bool InsideMasks(const GameObject& go, Vector2 screenPoint, const Camera* cam) {
  // Starts at the graphic's own object, so a mask there clips it too. One enabled mask that misses
  // the point is enough to reject it.
  for (const GameObject* g = &go; g; g = g->parent()) {
    for (const auto& c : g->components()) {
      const Behaviour* mask = As<Mask>(c.get());
      if (!mask) mask = As<RectMask2D>(c.get());
      if (!mask || !mask->enabled()) continue;
      const RectTransform* rt = g->transform().AsRectTransform();
      if (rt && !RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, cam)) return false;
    }
  }
  return true;
}

// A graphic under the point. Its sorting order and path stay empty until it has passed the costly
// checks.
struct Candidate {
  Graphic* graphic;
  Camera* camera;
  Vector3 world;
  int sortingOrder;
  std::vector<int> path;
};

// The screen point on the rectangle's plane and in its local space (unrotated rectangles of an
// overlay canvas, nearly all of them, are hit from the packed list without this).
bool HitPoint(const RectTransform& rt, Vector2 screenPoint, const Camera* cam, Vector3& world, Vector2& local) {
  if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screenPoint, cam, world)) return false;
  local = rt.InverseTransformPoint(world).xy();
  return true;
}

// Nearest object that is an ancestor of both, or one of the two itself; null when they are in
// separate trees.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() { return RunLocal<EventSystem>(); }

void EventSystem::Install() {
  Runtime* rt = Runtime::TryCurrent();
  // Without a current runtime there is nothing to hook into, and a later call can still install.
  if (!rt) return;
  EventSystem& es = current();
  // Each canvas calls this when it awakes, but the systems must be added once only.
  if (es.installed_) return;
  es.installed_ = true;
  rt->AddSystem(FramePhase::Input, [] { EventSystem::current().Step(); });
  // The layout pass runs before drawing, as the first render-phase system.
  rt->AddSystem(FramePhase::Render, [] { LayoutRebuilder::RebuildAll(); });
}

// ---------------------------------------------------------------- raycast

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  results.clear();
  // The distinct event cameras of the enabled root canvases (usually just the overlay's null).
  std::vector<Camera*> cameras;
  for (Canvas* c : Canvas::Active()) {
    Camera* cam = c->eventCamera();
    if (std::find(cameras.begin(), cameras.end(), cam) == cameras.end()) cameras.push_back(cam);
  }
  std::vector<Candidate> hits;
  // This loop sees every target of every pointer event: it reads the packed list only.
  for (const HitRectList::Entry& e : hitRects_.Current()) {
    for (Camera* cam : cameras) {
      Vector3 world;
      Vector2 local;
      if (!cam && e.flat) {
        // A rectangle scaled to zero has no area to hit and would divide by zero below.
        if (e.sx == 0.0f || e.sy == 0.0f) continue;
        world = {screenPoint.x, screenPoint.y, e.pz};
        // Undoes position and scale without a matrix: for px 100 and sx 2, screen x 150 is local x
        // 25.
        local = {(screenPoint.x - e.px) / e.sx, (screenPoint.y - e.py) / e.sy};
      } else if (!HitPoint(*e.rect, screenPoint, cam, world, local)) {
        continue;
      }
      if (!e.local.Contains(local)) continue;
      hits.push_back({e.graphic, cam, world, 0, {}});
      break;
    }
  }
  // Costly checks only for the few graphics under the point.
  std::erase_if(hits, [&](Candidate& h) {
    const Canvas* canvas = h.graphic->canvas();
    if (!canvas || canvas->eventCamera() != h.camera) return true;
    const GameObject& go = h.graphic->gameObject();
    // Groups and masks are found by walking up the ancestors, which is why this waits until few
    // candidates are left.
    if (!CanvasGroup::AllowsRaycast(go) || !InsideMasks(go, screenPoint, h.camera)) return true;
    if (!h.graphic->IsRaycastLocationValid(screenPoint, h.camera)) return true;
    h.sortingOrder = canvas->effectiveSortingOrder();
    h.path = HierarchyPath(&go);
    return false;
  });
  std::sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
    // Higher orders come first, so the front of the list is the topmost hit; the path only breaks
    // ties.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.path > b.path;  // drawn later is on top
  });
  for (const Candidate& h : hits) {
    RaycastResult r;
    r.gameObject = &h.graphic->gameObject();
    r.graphic = h.graphic;
    r.eventCamera = h.camera;
    r.screenPosition = screenPoint;
    r.worldPosition = h.world;
    r.sortingOrder = h.sortingOrder;
    // Position in the sorted results, 0 being the topmost.
    r.index = static_cast<int>(results.size());
    results.push_back(r);
  }
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
  std::vector<RaycastResult> results;
  RaycastAll(screenPoint, results);
  return results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::UpdateRaycast(PointerEventData& p) const {
  p.pointerCurrentRaycast = Raycast(p.position);
  // A miss returns an empty result, so the position is filled in for that case as well.
  p.pointerCurrentRaycast.screenPosition = p.position;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  // Negative ids are taken as pointer 0, the mouse.
  auto it = pointers_.find(pointerId < 0 ? 0 : pointerId);
  return it != pointers_.end() && it->second.pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- selection

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.Get() == object) return;
  BaseEventData data;
  if (GameObject* old = selected_.Get())
    EE::Execute<IDeselectHandler>(old, "OnDeselect", [&](IDeselectHandler& h) { h.OnDeselect(data); });
  // Changed between the two calls: OnDeselect runs while the old object is still selected,
  // OnSelect when the new one already is.
  selected_ = object;
  if (object) EE::Execute<ISelectHandler>(object, "OnSelect", [&](ISelectHandler& h) { h.OnSelect(data); });
}

void EventSystem::DeselectIfChanged(GameObject* pressed) {
  // Pressing the selected object or a child that resolves to it keeps the selection; pressing
  // elsewhere, or on nothing, clears it. The pressed object is not selected here.
  if (EE::GetEventHandler<ISelectHandler>(pressed) != selected_.Get()) SetSelectedGameObject(nullptr);
}

// ---------------------------------------------------------------- dispatch

void EventSystem::Step() {
  float dt = static_cast<float>(Runtime::Current().clock().unscaledDeltaTime);
  // Input is read even while the system is disabled; its events are then skipped.
  for (const PointerInput& e : Input::BeginFrame(dt)) {
    if (enabled_) Dispatch(e);
  }
}

void EventSystem::Dispatch(const PointerInput& e) {
  // Created on the pointer's first event and kept, since hover and the last press carry over to
  // later ones.
  PointerEventData& p = pointers_[e.pointerId];
  p.pointerId = e.pointerId;
  p.used = false;
  // Scroll events leave before the position update, so they act at the pointer's last known place.
  if (e.kind == PointerInput::Kind::Scroll) return ProcessScroll(p, e.scroll);
  // A cancel likewise keeps the last position.
  if (e.kind != PointerInput::Kind::Cancel) {
    p.delta = e.position - p.position;
    p.position = e.position;
  }
  switch (e.kind) {
    case PointerInput::Kind::Down:
      // The jump from the previous position to the press is not movement. ProcessMove still has to
      // run, as ProcessDown reads its raycast.
      p.delta = {};
      ProcessMove(p);
      ProcessDown(p);
      break;
    case PointerInput::Kind::Move: ProcessMove(p); break;
    case PointerInput::Kind::Up:
      if (p.IsPointerMoving()) ProcessMove(p);
      ProcessRelease(p, true);
      break;
    // Ends the press with up and end-of-drag calls but no click.
    case PointerInput::Kind::Cancel: ProcessRelease(p, false); break;
    case PointerInput::Kind::Scroll: break;
  }
}

void EventSystem::ProcessDown(PointerEventData& p) {
  GameObject* current = p.pointerCurrentRaycast.gameObject.Get();
  pressed_.insert(p.pointerId);
  p.eligibleForClick = true;
  p.dragging = false;
  p.useDragThreshold = true;
  p.pressPosition = p.position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  // Done before the down handlers, so a selection made by one of them survives.
  DeselectIfChanged(current);

  Ref<GameObject> currentRef(current);
  GameObject* pressed = EE::ExecuteHierarchy<IPointerDownHandler>(current, "OnPointerDown",
                                                                  [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
  // A down handler may destroy its object (and with it the object under the pointer).
  if (!currentRef) {
    current = nullptr;
    pressed = nullptr;
  }
  // Objects with only a click handler count as pressed too; otherwise they would never get their
  // click.
  if (!pressed) pressed = EE::GetEventHandler<IPointerClickHandler>(current);
  const float now = Time::unscaledTime();
  // Presses on one object at times 1.0 and 1.2 count 1 and 2; another at 1.6 comes 0.4 later and
  // starts again at 1.
  if (pressed && pressed == p.lastPress.Get() && now - p.clickTime < kDoubleClickTime) {
    ++p.clickCount;
  } else {
    p.clickCount = 1;
  }
  p.clickTime = now;
  p.pointerPress = pressed;
  p.rawPointerPress = current;
  // Only a candidate: the drag itself begins in ProcessDrag once the pointer has moved far enough.
  p.pointerDrag = EE::GetEventHandler<IDragHandler>(current);
  if (GameObject* drag = p.pointerDrag.Get())
    EE::Execute<IInitializePotentialDragHandler>(
        drag, "OnInitializePotentialDrag", [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::ProcessMove(PointerEventData& p) {
  UpdateRaycast(p);
  HandleEnterExit(p, p.pointerCurrentRaycast.gameObject.Get());
  if (p.IsPointerMoving()) {
    // Copied because a handler may change the hovered list during the loop.
    auto hovered = p.hovered;
    for (auto& ref : hovered)
      EE::Execute<IPointerMoveHandler>(ref.Get(), "OnPointerMove", [&](IPointerMoveHandler& h) { h.OnPointerMove(p); });
  }
  if (pressed_.contains(p.pointerId)) ProcessDrag(p);
}

void EventSystem::ProcessDrag(PointerEventData& p) {
  GameObject* drag = p.pointerDrag.Get();
  if (!drag || !p.IsPointerMoving()) return;
  if (!p.dragging) {
    Vector2 moved = p.position - p.pressPosition;
    float threshold = static_cast<float>(dragThreshold_);
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 < 100
    // and waits, while (6, 8) gives 100 and starts the drag.
    if (p.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
    EE::Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
    p.dragging = true;
    // Read again, since OnBeginDrag may have destroyed the object or replaced the drag target.
    drag = p.pointerDrag.Get();
    if (!drag) return;
  }
  // Dragging a different object, such as a list around a button, takes the press away: the pressed
  // one gets its up call now and no click later. If both are the same object, it stays eligible
  // for a click.
  if (GameObject* press = p.pointerPress.Get(); press && press != drag) {
    EE::Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    p.eligibleForClick = false;
    p.pointerPress.Reset();
    p.rawPointerPress.Reset();
  }
  EE::Execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::ProcessRelease(PointerEventData& p, bool clickAllowed) {
  // A release without a matching press is ignored, so the up call can't be sent twice for one
  // press.
  if (!pressed_.erase(p.pointerId)) return;
  GameObject* current = p.pointerCurrentRaycast.gameObject.Get();
  if (GameObject* press = p.pointerPress.Get()) {
    EE::Execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
  }
  GameObject* clickHandler = EE::GetEventHandler<IPointerClickHandler>(current);
  // Fetched again because the up handler may have destroyed it. The click needs the release to
  // resolve to the same handler as the press.
  if (GameObject* press = p.pointerPress.Get(); clickAllowed && press && press == clickHandler && p.eligibleForClick) {
    EE::Execute<IPointerClickHandler>(press, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
  }
  if (GameObject* drag = p.pointerDrag.Get(); drag && p.dragging) {
    EE::Execute<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  }
  // Saved before the reset for the repeated-click test. It is null if a drag took the press away,
  // so the next press counts as 1.
  p.lastPress = p.pointerPress;
  p.eligibleForClick = false;
  p.dragging = false;
  p.pointerPress.Reset();
  p.rawPointerPress.Reset();
  p.pointerDrag.Reset();
  // A lifted finger leaves what it was over; the mouse (pointer 0) keeps hovering.
  if (p.pointerId != 0) HandleEnterExit(p, nullptr);
}

void EventSystem::ProcessScroll(PointerEventData& p, Vector2 delta) {
  p.scrollDelta = delta;
  UpdateRaycast(p);
  EE::ExecuteHierarchy<IScrollHandler>(p.pointerCurrentRaycast.gameObject.Get(), "OnScroll",
                                       [&](IScrollHandler& h) { h.OnScroll(p); });
  // Cleared so that later events of this pointer don't carry an old scroll amount.
  p.scrollDelta = {};
}

void EventSystem::HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
  GameObject* oldEnter = p.pointerEnter.Get();
  // With no old or no new target there is no shared ancestor to spare, so everything hovered gets
  // an exit. A destroyed old target reads as null and is handled here too.
  if (!newEnter || !oldEnter) {
    auto hovered = p.hovered;
    for (auto& ref : hovered)
      EE::Execute<IPointerExitHandler>(ref.Get(), "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    p.hovered.clear();
    p.pointerEnter.Reset();
    if (!newEnter) return;
    oldEnter = nullptr;
  }
  if (oldEnter == newEnter) return;
  GameObject* common = oldEnter ? FindCommonRoot(oldEnter, newEnter) : nullptr;
  // Moving from A/B/C to A/D exits C and B and then enters D; the shared parent A gets neither
  // call.
  for (GameObject* t = oldEnter; t && t != common; t = t->parent()) {
    EE::Execute<IPointerExitHandler>(t, "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    // Entries whose object has been destroyed are dropped along with the one just left.
    std::erase_if(p.hovered, [t](const Ref<GameObject>& r) { return r.Get() == t || !r.Get(); });
  }
  p.pointerEnter = newEnter;
  // Enters from the innermost object outwards, stopping below the shared ancestor, which is still
  // in the hovered list.
  for (GameObject* t = newEnter; t && t != common; t = t->parent()) {
    EE::Execute<IPointerEnterHandler>(t, "OnPointerEnter", [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
    p.hovered.emplace_back(t);
  }
}

}  // namespace engine
