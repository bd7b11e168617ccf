// PayMachineState: the self-checkout's state machine over the CharBaseState components on its
// object: "idle" → "wait-scan" while a product is held → "scan" once it is within _distanceScan
// of the scanner → "done" when every product is scanned. It hears "TouchItem" and "OnDropItem"
// from the scan views while enabled.
#pragma once

#include <any>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/ScanItem.h"

class CharBaseState;
class PayMachineCtrl;

class PayMachineState : public engine::Script {
  QUIMBEL_COMPONENT(PayMachineState, engine::Script)
 public:
  static constexpr const char* Idle = "idle";
  static constexpr const char* WaitScan = "wait-scan";
  static constexpr const char* Scan = "scan";
  static constexpr const char* Done = "done";

  float _distanceScan = 100;
  engine::Ref<engine::GameObject> _handObj;

  void Fields(engine::FieldVisitor& v) override;

  float DistanceScan() const { return _distanceScan; }
  const std::string& CurrentState() const { return _currentState; }
  ScanItem* SelectItem() const { return _selectItem.Get(); }
  void ClearSelectItem() { _selectItem = nullptr; }
  PayMachineCtrl* PayMachine() const { return _payMachine.Get(); }
  CharBaseState* GetState(const std::string& name) const;
  // World distance from the scanner to the held view; 0 when nothing is held.
  float Distance() const;

  void OnSelectItem(const std::any& data);
  void OnDropItem(const std::any& data);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::string _currentState;
  engine::Ref<PayMachineCtrl> _payMachine;
  engine::OrderedMap<std::string, engine::Ref<CharBaseState>> _states;
  engine::Ref<ScanItem> _selectItem;
};
