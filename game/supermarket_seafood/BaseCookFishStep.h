// BaseCookFishStep: base of the five seafood kitchen steps, each a component on the seafood
// screen's object. It keeps the runner's callback of the current entry; each step calls its own
// ExitStep when its work is done, and OnDoneStep hands back to the runner.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/cooking_live/IStep.h"

class MakeSeaFoodPanel;

class BaseCookFishStep : public engine::Script, public IStep {
  QUIMBEL_COMPONENT(BaseCookFishStep, engine::Script)
 public:
  int stepIndex = 0;  // not used by the logic

  void Fields(engine::FieldVisitor& v) override;
  void EnterStep(std::function<void()> onDone) override;  // finds the screen, keeps onDone
  void ExitStep() override = 0;
  virtual void OnDoneStep();  // the kept callback, if any

 protected:
  void Awake() override;
  MakeSeaFoodPanel* Panel() const { return _Panel.Get(); }
  // Binds a handler to the button for one tap: the binding removes itself when it fires.
  void BindOnce(engine::Button* button, std::function<void()> handler);
  void UnbindAll();  // bindings of this entry that have not fired

  std::function<void()> _OnDone;
  engine::Ref<MakeSeaFoodPanel> _Panel;

 private:
  struct Binding {
    engine::Ref<engine::Button> button;
    engine::Event<>::Token token;
  };
  std::vector<Binding> bindings_;
};
