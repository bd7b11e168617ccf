// GameManager: the scene's service holder with the game's data assets, reached through Instance().
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/GameSoundSO.h"
#include "game/core/SingletonDontDestroy.h"

class GameManager : public SingletonDontDestroy<GameManager> {
  QUIMBEL_COMPONENT(GameManager, engine::MonoBehaviour)
 public:
  GameSoundSO* _gameSound = nullptr;

  void Fields(engine::FieldVisitor& v) override { v.Field("_gameSound", _gameSound); }
  // Music per screen and season, named sound effects and pet sounds.
  GameSoundSO* GameSound() const { return _gameSound; }
};
