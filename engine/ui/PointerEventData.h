// What the event system knows about one pointer (a touch or the mouse) when it sends an event.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

// One graphic under a screen point, front-most first in a raycast's list.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Camera> eventCamera;  // empty for an overlay canvas
  Vector2 screenPosition;
  Vector3 worldPosition;
  int sortingOrder = 0;
  int index = 0;  // position in the raycast's list
  bool isValid() const { return gameObject.Get() != nullptr; }
};

struct BaseEventData {
  bool used = false;
  void Use() { used = true; }
};

struct PointerEventData : BaseEventData {
  enum class InputButton { Left, Right, Middle };

  int pointerId = 0;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;  // movement since the previous event of this pointer
  Vector2 pressPosition;
  Vector2 scrollDelta;
  float clickTime = 0.0f;  // unscaled time of the last press
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  Ref<GameObject> pointerEnter;     // the object the pointer is over
  Ref<GameObject> pointerPress;     // the object that took the press (receives up and click)
  Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;  // the object receiving drag events
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;  // pointerEnter and its ancestors that got enter

  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
};

}  // namespace engine
