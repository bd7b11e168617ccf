// ChooseOptionHamburgerStep: one layer of the burger. The picker offers the layer's items with the
// confirm button hidden; a choice goes on the burger and reveals the button; confirm logs the
// layer's step code and, once the bottom bar has slid out, ends the step.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/cooking_live/ChooseItemStep.h"
#include "game/cooking_live/HamburgerDecor.h"

class MakeHamburgerPanel;

class ChooseOptionHamburgerStep : public ChooseItemStep {
  QUIMBEL_COMPONENT(ChooseOptionHamburgerStep, ChooseItemStep)
 public:
  void EnterStep(std::function<void()> onDone) override;
  virtual void OnPressDoneBtn();
  virtual void OnSelectItem(DecorItemSO* item);

 protected:
  void Awake() override;
  // Logs the layer's code, puts the choice on the burger and stops listening to the button.
  void ConfirmLayer();

  engine::Ref<HamburgerDecor> _HamburgerDecor;
  engine::Ref<MakeHamburgerPanel> _HamburgerPanel;

 private:
  void FindPanel();
  engine::Event<>::Token doneToken_ = 0;
};
