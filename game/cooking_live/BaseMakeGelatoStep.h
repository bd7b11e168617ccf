// BaseMakeGelatoStep: a choice step of the gelato screen, a component on the screen's object. On
// entry the picker offers the items of the step's kind with the confirm button hidden; a choice
// shows on the gelato view and reveals the button; confirm logs the step's code, adds the item
// to the dish and, once the bottom bar has slid out, ends the step.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/IStep.h"
#include "game/core/DecorItemSO.h"
#include "game/core/DecorType.h"

class MakeGelatoPanel;

class BaseMakeGelatoStep : public engine::Script, public IStep {
  QUIMBEL_COMPONENT(BaseMakeGelatoStep, engine::Script)
 public:
  std::function<void()> onDone;  // the runner's callback of the current entry

  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override;  // hides the picker and the confirm button, then ends the step
  void OnSelect(DecorItemSO* item);
  void OnClickDone();
  DecorItemSO* Selected() const { return _itemSelected; }

 protected:
  void Awake() override;
  virtual void OnDoneStep();  // invokes onDone once, when set
  virtual DecorType Kind() const { return DecorType::Cup; }
  virtual void ShowOnView(DecorItemSO* item);
  virtual std::string StepCode() const { return {}; }  // the "icecream_step" value of a confirm
  MakeGelatoPanel* Panel() const { return _panel.Get(); }

  engine::Ref<MakeGelatoPanel> _panel;
  DecorItemSO* _itemSelected = nullptr;

 private:
  engine::Event<>::Token doneToken_ = 0;
};
