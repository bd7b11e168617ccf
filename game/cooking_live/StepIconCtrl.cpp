/*
 * Keeps a step's state and uses its numeric value to pick the sprite, so the sprite list has to
 * run Wait, Process, Done.
 */
#include "game/cooking_live/StepIconCtrl.h"

#include "engine/core/Log.h"

void StepIconCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_icon", _icon);
  v.Field("_state", _state);
  v.Field("_stateSprites", _stateSprites);
}

void StepIconCtrl::SetState(StepState state) {
  _state = state;
  const auto index = static_cast<std::size_t>(state);
  if (index >= _stateSprites.size()) {
    engine::Log::Error("StepIconCtrl on '{}' has no sprite for state {}", path(), engine::EnumToName(state));
    return;
  }
  if (_icon) _icon->SetSprite(_stateSprites[index]);
}
