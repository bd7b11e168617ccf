/*
 * Drives the interface as a user would, by feeding pointer input and ticking the runtime. Each
 * press, move and release runs one frame, so its effects can be checked as soon as the call
 * returns. Objects are found by path and turned into screen points, and the input then goes to
 * those points, not to the objects.
 */
#include "engine/ui/UiDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::testing {

GameObject* UiDriver::Find(std::string_view path) {
  // For "Canvas/Menu/Play" the root name is "Canvas" and the rest "Menu/Play". Without a slash the
  // whole path is the root name.
  std::string_view rootName = path.substr(0, path.find('/'));
  std::string_view rest = rootName.size() < path.size() ? path.substr(rootName.size() + 1) : std::string_view{};
  for (GameObject* root : SceneRoots()) {
    if (root->name() != rootName) continue;
    if (rest.empty()) return root;
    // Roots may share a name, so a failed lookup moves on to the next one.
    if (Transform* t = root->transform().Find(rest)) return &t->gameObject();
  }
  Log::Warning("UiDriver: no object at '{}'.", path);
  return nullptr;
}

Vector2 UiDriver::ScreenCenterOf(const GameObject& object) {
  const Transform& t = object.transform();
  const RectTransform* rt = t.AsRectTransform();
  Vector3 world = rt ? rt->TransformPoint(rt->rect().center()) : t.position();
  Canvas* canvas = object.GetComponentInParent<Canvas>(true);
  // The canvas search includes inactive parents; with no canvas above, the conversion gets a null
  // camera.
  return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, world);
}

bool UiDriver::IsHitAt(const GameObject& object, Vector2 point) {
  RaycastResult top = EventSystem::current().Raycast(point);
  GameObject* hit = top.gameObject.Get();
  // A hit on a child counts, such as the label inside a button.
  return hit && hit->transform().IsChildOf(&object.transform());
}

void UiDriver::Frame() { Runtime::Current().Tick(dt_); }

void UiDriver::Tap(Vector2 point, int pointerId) {
  Press(point, pointerId);
  Release(point, pointerId);
}

bool UiDriver::Click(std::string_view path) { return Click(Find(path)); }

bool UiDriver::Click(GameObject* object) {
  if (!object) return false;
  EventSystem::Install();
  Vector2 point = ScreenCenterOf(*object);
  // Decided before the tap, whose handlers may move, hide or destroy the object. The tap is sent
  // even when something else is in the way.
  bool reached = object->activeInHierarchy() && IsHitAt(*object, point);
  if (!reached) Log::Warning("UiDriver: '{}' is not what a tap at ({}, {}) reaches.", object->path(), point.x, point.y);
  Tap(point);
  return reached;
}

// True means only that the object was found, not that the press reached it.
bool UiDriver::Press(std::string_view path, int pointerId) {
  GameObject* object = Find(path);
  if (!object) return false;
  Press(ScreenCenterOf(*object), pointerId);
  return true;
}

void UiDriver::Press(Vector2 point, int pointerId) {
  last_ = point;
  Input::PointerDown(point, pointerId);
  Frame();
}

void UiDriver::MoveTo(Vector2 point, int pointerId) {
  last_ = point;
  Input::PointerMove(point, pointerId);
  Frame();
}

// Lifts at the last point used by any pointer; with several pointers down, pass the point
// explicitly.
void UiDriver::Release(int pointerId) { Release(last_, pointerId); }

void UiDriver::Release(Vector2 point, int pointerId) {
  last_ = point;
  Input::PointerUp(point, pointerId);
  Frame();
}

void UiDriver::Drag(Vector2 from, Vector2 to, int frames, int pointerId) {
  Press(from, pointerId);
  const int steps = frames < 1 ? 1 : frames;
  // Starts at 1 because the press already covered the start. From (0, 0) to (100, 0) in 4 frames
  // moves to 25, 50, 75 and 100; with press and release that is 6 ticks.
  for (int i = 1; i <= steps; ++i)
    MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
  Release(to, pointerId);
}

bool UiDriver::Drag(std::string_view path, Vector2 from, Vector2 to, int frames, int pointerId) {
  GameObject* object = Find(path);
  if (!object) return false;
  Vector2 c = ScreenCenterOf(*object);
  // Both points are screen offsets from the object's centre: with the centre at (400, 300), a
  // target of (0, 120) ends at (400, 420).
  Drag(c + from, c + to, frames, pointerId);
  return true;
}

}  // namespace engine::testing
