// ChooseItemStep: a step that offers the cooking items of one kind (_DecorType). The items are
// read from the catalogue at the first entry and kept for the run.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/cooking_live/DecorItemSelectionLayout.h"
#include "game/cooking_live/IStep.h"
#include "game/core/DecorItemSO.h"
#include "game/core/DecorType.h"

class ChooseItemStep : public engine::Script, public IStep {
  QUIMBEL_COMPONENT(ChooseItemStep, engine::Script)
 public:
  DecorType _DecorType = DecorType::Hamburger_CrustDown;

  void Fields(engine::FieldVisitor& v) override;

  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override;  // invokes the runner's callback once, then forgets it
  DecorItemSO* ItemSelected() const { return _ItemSelected; }
  const std::vector<DecorItemSO*>& Items() const { return _Items; }

 protected:
  std::function<void()> _OnDone;
  DecorItemSO* _ItemSelected = nullptr;
  std::vector<DecorItemSO*> _Items;
  bool _itemsLoaded = false;
  engine::Ref<DecorItemSelectionLayout> _Selection;
};
