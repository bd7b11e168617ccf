// ScanState "scan": the held product is over the scanner. It is billed at once, pops, flies to
// _toPos and disappears; the machine stays here until the pop is over.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/tween/Ease.h"
#include "game/supermarket_seafood/PayStateBase.h"
#include "game/supermarket_seafood/ScanItem.h"

class ScanState : public PayStateBase {
  QUIMBEL_COMPONENT(ScanState, PayStateBase)
 public:
  float _scaleVal = 1.2f;
  float _timeScale = 0.3f;
  float _timeMove = 0.3f;
  engine::Ref<engine::Transform> _toPos;
  engine::AudioClip* _scanSound = nullptr;
  engine::Ease _easeMove = engine::Ease::Linear;

  ScanState() : PayStateBase(PayMachineState::Scan, {PayMachineState::Done, PayMachineState::Idle}) {}
  void Fields(engine::FieldVisitor& v) override;

  void EnterState() override;
  std::string Execute(float dt) override;
  bool IsSuitable() override;  // the held view is within the scan distance

  bool IsExecute() const { return _isExecute; }

 private:
  bool _isExecute = false;
  engine::Ref<ScanItem> _item;
};
