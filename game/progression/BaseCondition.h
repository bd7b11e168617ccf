// BaseCondition: the plain condition component, always met; its callbacks are kept in
// `_OnSuitable` for a condition that can become met later.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/ICondition.h"

class BaseCondition : public engine::Script, public ICondition {
  QUIMBEL_COMPONENT(BaseCondition, engine::Script)
 public:
  engine::Event<> _OnSuitable;

  void OnSuitable(std::function<void()> callback) override;
  bool IsSuitable() override { return true; }
};
