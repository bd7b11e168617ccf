// EasterLineInfoCtrl: one line of the egg information dialog: a rank's egg picture and name and
// an icon for each reward its eggs can give.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class EasterEggSO;
class EasterIconCtrl;

class EasterLineInfoCtrl : public engine::Script {
  QUIMBEL_COMPONENT(EasterLineInfoCtrl, engine::Script)
 public:
  engine::Ref<engine::SkeletonGraphic> _eggSkeletonIcon;
  engine::Ref<engine::GameObject> _normalEggIcon;
  engine::Ref<EasterIconCtrl> _easterIconPrefab;
  engine::Ref<engine::Text> _eggNameTxt;
  engine::Ref<engine::ScrollRect> _rewardHolder;

  void Fields(engine::FieldVisitor& v) override;

  bool Init(EasterEggSO* so);
  EasterEggSO* EasterEgg() const { return _easterEgg; }

 private:
  EasterEggSO* _easterEgg = nullptr;
};
