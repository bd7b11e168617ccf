// HatchingPanel: the Easter egg-hatching screen. Each time it is shown it rebuilds its nests
// from the Easter record; its buttons lead to the egg-catch panel and the egg information.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/AnimatedPanel.h"

class EasterEventCtrl;
class NestCtrl;

class HatchingPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(HatchingPanel, AnimatedPanel)
 public:
  std::vector<engine::Ref<NestCtrl>> _nests;  // index = nest index
  engine::Ref<engine::Button> _eggCatchBtn;
  engine::Ref<engine::Button> _eggInfoBtn;

  void Fields(engine::FieldVisitor& v) override;

  void RebuildNests();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<EasterEventCtrl> _easterEventCtrl;
};
