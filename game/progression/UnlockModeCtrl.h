// UnlockModeCtrl: the home mode gate. Holds the levels from which the supermarket, the
// part-time job and the gacha open, the first-visit marks, and the side mode button's clicks.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class UnlockButton;

class UnlockModeCtrl : public engine::Script {
  QUIMBEL_COMPONENT(UnlockModeCtrl, engine::Script)
 public:
  static constexpr const char* VISIT_SUPERMARKET = "VISIT_SUPERMARKET";
  static constexpr const char* VISIT_PARTIME_JOB = "VISIT_PARTIME_JOB";

  int _supermarketRequireLv = 2;
  int _partimeJobRequireLv = 3;
  int _gachaRequireLv = 4;
  engine::Ref<UnlockButton> _supermarketBtn;  // the home side mode button

  void Fields(engine::FieldVisitor& v) override;

  int SupermarketRequireLv() const { return _supermarketRequireLv; }
  static bool HasFirstVisitSubMode();     // "VISIT_SUPERMARKET" is stored
  static bool HasFirstVisitPartimeJob();  // "VISIT_PARTIME_JOB" is stored

  // The side button: the variant's other mode when unlocked, a notice of the level when locked.
  void OnClickSupermarket();
  void OnClickLockedSupermarket();

 protected:
  void Awake() override;
};
