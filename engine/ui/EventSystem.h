// EventSystem: turns the frame's pointer input into UI events. It raycasts from the top of the
// drawing order (canvas sorting order, then hierarchy order) through raycast targets and sends
// enter/exit/move, down, up then click, potential/begin/drag/end drag and scroll events to the
// nearest handler at or above the hit object. Up and drag go to the pressed object wherever the
// pointer is. Runs in the input phase of every frame once installed (canvases and injected
// input install it).
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/HitRectList.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem {
 public:
  static EventSystem& current();  // the run's event system
  static void Install();          // plugs it (and the layout pass) into the current runtime, once

  // Graphics under a screen point, front-most first.
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
  RaycastResult Raycast(Vector2 screenPoint) const;  // the front-most one (invalid when none)

  // Whether the pointer (-1: the mouse / first touch) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  const PointerEventData* pointer(int pointerId) const;  // null when unknown

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);  // sends deselect, then select

  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }  // off: input is polled but no event is sent

  // One frame: advances Input and dispatches its events.
  void Step();

 private:
  void Dispatch(const PointerInput& e);
  void ProcessDown(PointerEventData& p);
  void ProcessMove(PointerEventData& p);
  void ProcessDrag(PointerEventData& p);
  void ProcessRelease(PointerEventData& p, bool clickAllowed);
  void ProcessScroll(PointerEventData& p, Vector2 delta);
  void UpdateRaycast(PointerEventData& p) const;
  void HandleEnterExit(PointerEventData& p, GameObject* newEnter);
  void DeselectIfChanged(GameObject* pressed);

  std::map<int, PointerEventData> pointers_;
  std::set<int> pressed_;  // pointers whose press was dispatched
  Ref<GameObject> selected_;
  int dragThreshold_ = 10;
  bool enabled_ = true;
  bool installed_ = false;
  mutable HitRectList hitRects_;
};

}  // namespace engine
