/*
 * Runs the character's states and keeps track of the item in hand. Start collects the states by
 * name and enters idle; after that Update asks the current state for a name each frame and
 * switches when it differs. Observer messages do not change the state themselves: they set the
 * item and the held flag, which can be read through the getters and Distance.
 */
#include "game/cooking_live/StateMachine.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cooking_live/CharBaseState.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"

void StateMachine::Fields(engine::FieldVisitor& v) {
  v.Field("_distanceBeforeEat", _distanceBeforeEat);
  v.Field("_distanceEating", _distanceEating);
}

void StateMachine::Awake() { _character = GetComponent<CharacterCtrl>(); }

void StateMachine::Start() {
  for (CharBaseState* state : GetComponentsInChildren<CharBaseState>(true)) _states[state->StateName()] = state;
  _currentState = IdleState;
  if (CharBaseState* idle = GetState(IdleState)) idle->EnterState();
}

void StateMachine::OnEnable() {
  auto& bus = Qo::Observer::Instance();
  bus.AddObserver(ObserverTopic::OnSelectItem, Qo::ObserverCallback(this, &StateMachine::OnSelectItem));
  bus.AddObserver(ObserverTopic::OnDropItem, Qo::ObserverCallback(this, &StateMachine::OnDropItem));
  // If this runs before Start has filled the map, no idle state is found and Start enters it
  // instead. On a later enable the machine begins again in idle, without an ExitState for the
  // state it was in.
  if (CharBaseState* idle = GetState(IdleState)) {
    _currentState = IdleState;
    idle->EnterState();
  }
}

void StateMachine::OnDisable() {
  auto& bus = Qo::Observer::Instance();
  bus.RemoveObserver(ObserverTopic::OnSelectItem, Qo::ObserverCallback(this, &StateMachine::OnSelectItem));
  bus.RemoveObserver(ObserverTopic::OnDropItem, Qo::ObserverCallback(this, &StateMachine::OnDropItem));
}

void StateMachine::Update() {
  CharBaseState* current = GetState(_currentState);
  if (!current) return;
  std::string next = current->Execute(engine::Time::deltaTime());
  if (next == _currentState) return;
  CharBaseState* target = GetState(next);
  // An unknown name leaves the current state running, and it is asked again in the next frame.
  if (!target) {
    engine::Log::Info("Can't find state: " + next);
    return;
  }
  current->ExitState();
  _currentState = next;
  target->EnterState();
}

CharBaseState* StateMachine::GetState(const std::string& name) const {
  engine::Ref<CharBaseState> state;
  return _states.TryGetValue(name, state) ? state.Get() : nullptr;
}

float StateMachine::Distance() const {
  constexpr float kFar = std::numeric_limits<float>::max();
  ItemMukbang* item = _mukbangItem.Get();
  engine::Image* tool = item ? item->Tool() : nullptr;
  engine::RectTransform* mouth = _character ? _character->MPoint() : nullptr;
  // The largest float reads as out of reach when compared with an ordinary distance limit, so
  // callers need no separate check for a missing item.
  if (!tool || !mouth) return kFar;
  engine::Vector3 a = tool->transform().position();
  engine::Vector3 b = mouth->position();
  // A tool at (300, 400) and a mouth at (0, 0) are 500 apart; depth is left out.
  return std::hypot(a.x - b.x, a.y - b.y);
}

void StateMachine::OnSelectItem(const std::any& data) {
  // Only eaten items are expected here; other payloads on the same topic are ignored.
  auto* const* item = std::any_cast<ItemMukbang*>(&data);
  // The pointer form of any_cast gives null for another type instead of throwing, and a null item
  // leaves the current one in place.
  if (!item || !*item) return;
  _mukbangItem = *item;
  _isSelectItem = true;
}

// The item itself is kept, so MukbangItem and Distance still refer to it after it is let go.
void StateMachine::OnDropItem(const std::any&) { _isSelectItem = false; }
