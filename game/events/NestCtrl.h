// NestCtrl: one nest of the hatching screen: its egg's picture and countdown. A press on a
// hatched egg pays its reward, removes it from the record and plays the crack before the reward
// dialog; a press on a waiting egg offers to skip or throw it away.
#pragma once

#include <optional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/events/HatchingTimeProcess.h"
#include "game/events/UserEasterEgg.h"

class EasterEggSO;

class NestCtrl : public engine::Script {
  QUIMBEL_COMPONENT(NestCtrl, engine::Script)
 public:
  static constexpr const char* ALMOST_CRACK = "almost-crack";
  static constexpr const char* CRACK = "crack";
  static constexpr const char* CRASH_SOUND = "crash_egg";

  engine::Ref<engine::SkeletonGraphic> _eggSkeleton;
  engine::Ref<HatchingTimeProcess> _timeProcess;
  engine::Ref<engine::Button> _eggBtn;

  void Fields(engine::FieldVisitor& v) override;

  bool Init(const UserEasterEgg& egg);
  void SetEmpty();
  void ReFresh();
  void OnPressEggBtn();
  void OnCompleteHatch();

  EasterEggSO* EggSo() const { return _eggSo; }
  // The egg in this nest (the property named after its type).
  const std::optional<UserEasterEgg>& GetUserEasterEgg() const { return _userEasterEgg; }
  bool IsCompleteHatch() const { return _isCompleteHatch; }

 protected:
  void Awake() override;

 private:
  void OpenHatchedEgg();
  void PlayAlmostCrack();

  std::optional<UserEasterEgg> _userEasterEgg;
  bool _isCompleteHatch = false;
  EasterEggSO* _eggSo = nullptr;
};
