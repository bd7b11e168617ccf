/*
 * Registers non-empty callbacks with the condition itself as their owner.
 */
#include "game/progression/BaseCondition.h"

#include <utility>

void BaseCondition::OnSuitable(std::function<void()> callback) {
  if (callback) _OnSuitable.Add(this, std::move(callback));
}
