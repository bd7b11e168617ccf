// NoelGachaPanel: an unused gacha screen kept for its scene data: it loads the prize table
// "SO/Noel/Gacha" and binds its three buttons, whose handlers do nothing.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/events/NoelGachaSO.h"

class NoelGachaPanel : public engine::Script {
  QUIMBEL_COMPONENT(NoelGachaPanel, engine::Script)
 public:
  static constexpr const char* kTablePath = "SO/Noel/Gacha";

  engine::Ref<engine::Button> _gachaBtn;
  engine::Ref<engine::Button> _homeBtn;
  engine::Ref<engine::Button> _playAgainBtn;
  const NoelGachaSO* _so = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  void ShowPanel() {}

 protected:
  void Awake() override;
  void OnPressGachaBtn() {}
  void OnPressHomeBtn() {}
  void OnPlayAgainBtn() {}
};
