// BaseMakeJellyStep: base of the six jelly steps, each a component on the make screen's object.
// It keeps the runner's callback of the current entry, the seasonal event current at entry, and
// decides which seasonal items a picker may show.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/IStep.h"
#include "game/core/DecorItemSO.h"

class MakeJellyPanel;

class BaseMakeJellyStep : public engine::Script, public IStep {
  QUIMBEL_COMPONENT(BaseMakeJellyStep, engine::Script)
 public:
  std::function<void()> onDone;  // the runner's callback of the current entry

  // Looks up the screen when missing, notes the current event, keeps onDone (replacing any).
  void EnterStep(std::function<void()> onDone) override;
  // Items tagged "Permanent" or with the current event's name; others only once owned.
  virtual bool CanShowItem(const DecorItemSO* item) const;
  const std::string& CurrentEvent() const { return m_CurrentEvent; }

 protected:
  void Awake() override;
  // Invokes onDone when set, then clears it (the next step is already entered by then).
  virtual void OnDoneStep();
  // The current seasonal event's name, "" when none.
  static std::string GetCurrentEvent();
  MakeJellyPanel* Panel() const { return _panel.Get(); }
  // The chosen mold and jelly water of the dish; an error naming the step when missing.
  bool DishParts(const DecorItemSO*& mold, const DecorItemSO*& color) const;

  engine::Ref<MakeJellyPanel> _panel;
  std::string m_CurrentEvent;
};
