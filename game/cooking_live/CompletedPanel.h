// CompletedPanel: the completed-dish screen, a faded screen. ShowCompletedPanel activates it and
// keeps the finished dish and its mode for the live stream that follows.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/GamePlayMode.h"
#include "game/ui/FadedPanel.h"

class CompletedPanel : public FadedPanel {
  QUIMBEL_COMPONENT(CompletedPanel, FadedPanel)
 public:
  void ShowCompletedPanel(engine::GameObject* item, GamePlayMode mode);

  engine::GameObject* Item() const { return item_.Get(); }
  GamePlayMode Mode() const { return mode_; }

 private:
  engine::Ref<engine::GameObject> item_;
  GamePlayMode mode_ = GamePlayMode::Jelly;
};
