/*
 * Loads the prize table on Awake and routes the three buttons to their handlers.
 */
#include "game/events/NoelGachaPanel.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

void NoelGachaPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_gachaBtn", _gachaBtn);
  v.Field("_homeBtn", _homeBtn);
  v.Field("_playAgainBtn", _playAgainBtn);
  v.Field("_so", _so);
}

void NoelGachaPanel::Awake() {
  // Replaces any value the scene data gave _so. A failed load is logged and leaves it null, and
  // the buttons are still bound.
  _so = engine::Resources::Load<NoelGachaSO>(kTablePath);
  if (!_so) engine::Log::Error("NoelGachaPanel: no prize table at '{}'", kTablePath);
  if (_gachaBtn) _gachaBtn->onClick.Add(this, [this] { OnPressGachaBtn(); });
  if (_homeBtn) _homeBtn->onClick.Add(this, [this] { OnPressHomeBtn(); });
  if (_playAgainBtn) _playAgainBtn->onClick.Add(this, [this] { OnPlayAgainBtn(); });
}
