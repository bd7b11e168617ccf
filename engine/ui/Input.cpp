/*
 * Turns injected pointer events into state that stays steady for a whole frame. The injection
 * calls filter events against the pressed and ignored sets and queue them; BeginFrame then clears
 * the last frame's one-frame values, applies queued events to the touches and mouse, and returns
 * what it applied. Polling reads only the result, so a press shows up there after the next
 * BeginFrame, whereas IsPressed changes at once. Acceleration and the option flags bypass the
 * queue and take effect immediately.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/core/RunLocal.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

struct InputState {
  std::deque<PointerInput> queue;
  // Updated at injection, so it can run ahead of touches and mouseHeld, which wait for BeginFrame.
  std::set<int> pressed;  // as injected
  std::set<int> ignored;  // pointers dropped while multi-touch is off
  std::vector<Touch> touches;
  bool mouseHeld = false;
  bool mouseDown = false;
  bool mouseUp = false;
  Vector2 mousePosition;
  Vector2 scroll;
  Vector3 acceleration{0.0f, 0.0f, -1.0f};
  bool multiTouch = true;
  bool simulateMouse = true;
};

InputState& State() { return RunLocal<InputState>(); }

void Enqueue(PointerInput e) {
  // Runs for each queued event, not just the first, so it has to tolerate repeated calls.
  EventSystem::Install();
  State().queue.push_back(e);
}

// The pointer goes stale once the touches vector grows or is erased from, so use it at once.
Touch* FindTouch(int id) {
  auto& list = State().touches;
  auto it = std::find_if(list.begin(), list.end(), [id](const Touch& t) { return t.fingerId == id; });
  return it == list.end() ? nullptr : &*it;
}

void MoveTouch(Touch& t, Vector2 position) {
  // Adds up, since several moves can land in one frame: 10 to 14 to 20 gives a delta of 10.
  // BeginFrame resets it.
  t.deltaPosition += position - t.position;
  t.position = position;
  // Only a stationary touch turns into a moved one; a touch that began this frame stays Began even
  // if it moves.
  if (t.phase == TouchPhase::Stationary && (t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f))
    t.phase = TouchPhase::Moved;
}

void Apply(const PointerInput& e, float dt) {
  InputState& s = State();
  const bool mouse = e.pointerId == 0;
  switch (e.kind) {
    case PointerInput::Kind::Down:
      s.touches.push_back({e.pointerId, e.position, e.position, {}, dt, 1, TouchPhase::Began});
      if (mouse) s.mouseHeld = s.mouseDown = true;
      break;
    case PointerInput::Kind::Move:
      if (Touch* t = FindTouch(e.pointerId)) MoveTouch(*t, e.position);
      break;
    case PointerInput::Kind::Up:
      if (Touch* t = FindTouch(e.pointerId)) {
        // The release may carry a new position, so its last movement is counted before the phase
        // becomes Ended.
        MoveTouch(*t, e.position);
        t->phase = TouchPhase::Ended;
      }
      if (mouse) s.mouseHeld = false, s.mouseUp = true;
      break;
    case PointerInput::Kind::Cancel:
      if (Touch* t = FindTouch(e.pointerId)) t->phase = TouchPhase::Canceled;
      if (mouse) s.mouseHeld = false, s.mouseUp = true;
      break;
    case PointerInput::Kind::Scroll: s.scroll += e.scroll; break;
  }
  // A cancel carries no position, and a scroll carries the mouse position from when it was
  // injected, which queued moves may have overtaken; neither may overwrite the current one.
  if (mouse && e.kind != PointerInput::Kind::Cancel && e.kind != PointerInput::Kind::Scroll)
    s.mousePosition = e.position;
}

bool IsTransition(PointerInput::Kind k) {
  return k == PointerInput::Kind::Down || k == PointerInput::Kind::Up || k == PointerInput::Kind::Cancel;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }
const std::vector<Touch>& Input::touches() { return State().touches; }
Touch Input::GetTouch(int index) {
  const auto& list = State().touches;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : Touch{};
}
bool Input::GetMouseButton(int button) { return button == 0 && State().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().mouseUp; }
Vector3 Input::mousePosition() { return State().mousePosition; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }
Vector3 Input::acceleration() { return State().acceleration; }
void Input::SetAcceleration(Vector3 value) { State().acceleration = value; }
bool Input::multiTouchEnabled() { return State().multiTouch; }
void Input::SetMultiTouchEnabled(bool value) { State().multiTouch = value; }
bool Input::simulateMouseWithTouches() { return State().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool value) { State().simulateMouse = value; }
bool Input::IsPressed(int pointerId) { return State().pressed.contains(pointerId); }

void Input::PointerDown(Vector2 position, int pointerId) {
  InputState& s = State();
  // A repeated press counts as a move, so one pointer never has two presses queued without a
  // release or cancel between them.
  if (s.pressed.contains(pointerId)) return PointerMove(position, pointerId);
  if (!s.multiTouch && !s.pressed.empty()) {
    // Remembered until its release or cancel, so that the moves of this pointer are dropped as
    // well.
    s.ignored.insert(pointerId);
    return;
  }
  s.pressed.insert(pointerId);
  Enqueue({PointerInput::Kind::Down, pointerId, position, {}});
}

void Input::PointerMove(Vector2 position, int pointerId) {
  if (State().ignored.contains(pointerId)) return;
  Enqueue({PointerInput::Kind::Move, pointerId, position, {}});
}

void Input::PointerUp(Vector2 position, int pointerId) {
  InputState& s = State();
  // An ignored pointer is forgotten here without an event. A release with no matching press is
  // dropped too, which also covers a release after a cancel.
  if (s.ignored.erase(pointerId) || !s.pressed.erase(pointerId)) return;
  Enqueue({PointerInput::Kind::Up, pointerId, position, {}});
}

void Input::PointerCancel(int pointerId) {
  InputState& s = State();
  if (s.ignored.erase(pointerId) || !s.pressed.erase(pointerId)) return;
  Enqueue({PointerInput::Kind::Cancel, pointerId, {}, {}});
}

void Input::Scroll(Vector2 delta) { Enqueue({PointerInput::Kind::Scroll, 0, State().mousePosition, delta}); }

std::vector<PointerInput> Input::BeginFrame(float dt) {
  InputState& s = State();
  // Ended and canceled touches are removed one frame late, so that the game can see their final
  // phase.
  std::erase_if(s.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    t.deltaTime = dt;
  }
  s.mouseDown = s.mouseUp = false;
  s.scroll = {};
  std::vector<PointerInput> consumed;
  std::set<int> transitioned;
  while (!s.queue.empty()) {
    const PointerInput& e = s.queue.front();
    // The second press, release or cancel of a pointer ends the frame and leaves it queued with
    // everything behind it, keeping the order across pointers. For Down 0, Up 0, Down 1, the first
    // frame takes Down 0 and the next takes Up 0 and Down 1.
    if (IsTransition(e.kind) && !transitioned.insert(e.pointerId).second) break;
    Apply(e, dt);
    // Must come before the pop, because e refers to the front of the queue.
    consumed.push_back(e);
    s.queue.pop_front();
  }
  return consumed;
}

}  // namespace engine
