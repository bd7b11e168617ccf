/*
 * Drives the checkout by name: each frame the current state's Execute returns the name of the
 * state to be in, and a different name triggers the switch. The states are collected once in
 * Start, while the held product arrives separately through observer events and is read by way of
 * SelectItem and Distance.
 */
#include "game/supermarket_seafood/PayMachineState.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/cooking_live/CharBaseState.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/supermarket_seafood/PayMachineCtrl.h"

void PayMachineState::Fields(engine::FieldVisitor& v) {
  v.Field("_distanceScan", _distanceScan);
  v.Field("_handObj", _handObj);
}

void PayMachineState::Awake() { _payMachine = GetComponent<PayMachineCtrl>(); }

void PayMachineState::Start() {
  // Inactive children are included. When two states share a name, the first one found stays
  // registered.
  for (CharBaseState* state : GetComponentsInChildren<CharBaseState>(true)) {
    if (_states.ContainsKey(state->StateName())) {
      engine::Log::Error("PayMachineState on '{}': two states named '{}'", path(), state->StateName());
      continue;
    }
    _states.Add(state->StateName(), engine::Ref<CharBaseState>(state));
  }
  _currentState = Idle;
  if (CharBaseState* idle = GetState(Idle)) {
    idle->EnterState();
  } else {
    engine::Log::Error("PayMachineState on '{}' has no '{}' state", path(), Idle);
  }
}

void PayMachineState::OnEnable() {
  // Before Start has filled _states this lookup finds nothing, and Start enters idle itself; on a
  // later enabling this is what returns the machine to idle.
  if (CharBaseState* idle = GetState(Idle)) {
    _currentState = Idle;
    idle->EnterState();
  }
  auto& bus = Qo::Observer::Instance();
  bus.AddObserver(ObserverTopic::OnSelectItem, Qo::ObserverCallback(this, &PayMachineState::OnSelectItem));
  bus.AddObserver(ObserverTopic::OnDropItem, Qo::ObserverCallback(this, &PayMachineState::OnDropItem));
}

void PayMachineState::OnDisable() {
  auto& bus = Qo::Observer::Instance();
  bus.RemoveObserver(ObserverTopic::OnSelectItem, Qo::ObserverCallback(this, &PayMachineState::OnSelectItem));
  bus.RemoveObserver(ObserverTopic::OnDropItem, Qo::ObserverCallback(this, &PayMachineState::OnDropItem));
}

void PayMachineState::Update() {
  CharBaseState* current = GetState(_currentState);
  if (!current) return;
  // A state stays current by returning its own name. An unknown name is logged and leaves the
  // current state running, without an exit.
  const std::string next = current->Execute(engine::Time::deltaTime());
  if (next == _currentState) return;
  CharBaseState* target = GetState(next);
  if (!target) {
    engine::Log::Error("PayMachineState on '{}': Can't find state: {}", path(), next);
    return;
  }
  current->ExitState();
  // Set between exit and enter, so EnterState already sees the new name in CurrentState.
  _currentState = next;
  target->EnterState();
}

CharBaseState* PayMachineState::GetState(const std::string& name) const {
  engine::Ref<CharBaseState> state;
  return _states.TryGetValue(name, state) ? state.Get() : nullptr;
}

float PayMachineState::Distance() const {
  ScanItem* held = _selectItem.Get();
  PayMachineCtrl* machine = _payMachine.Get();
  if (!held) return 0;
  // Without a scanner the distance is the largest float, so a held view does not count as near.
  // Otherwise it is the straight line: offsets of 30, 40 and 0 give 50, inside the default
  // _distanceScan of 100.
  if (!machine || !machine->Scan()) return std::numeric_limits<float>::max();
  const engine::Vector3 a = machine->Scan()->transform().position();
  const engine::Vector3 b = held->transform().position();
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

void PayMachineState::OnSelectItem(const std::any& data) {
  if (_handObj && _handObj->activeSelf()) _handObj->SetActive(false);
  // The pointer form of any_cast yields null on a payload that is not exactly a ScanItem*, instead
  // of throwing; the held view is then cleared.
  auto* const* item = std::any_cast<ScanItem*>(&data);
  _selectItem = item ? *item : nullptr;
}

void PayMachineState::OnDropItem(const std::any&) { _selectItem = nullptr; }
