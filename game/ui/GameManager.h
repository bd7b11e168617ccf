// GameManager: readies the game's shared services when the scene is created (its Awake runs
// before any other component's), applies the fetched remote configuration, and holds the data
// assets the modes read for the whole run.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/CharacterSoundSO.h"
#include "game/core/DataByLevel.h"
#include "game/core/GameRewardDataSO.h"
#include "game/core/GameSoundSO.h"
#include "game/core/SingletonDontDestroy.h"

class GameManager : public SingletonDontDestroy<GameManager> {
  QUIMBEL_COMPONENT(GameManager, engine::Script)
 public:
  static constexpr const char* SAVE_LOCAL_TYPE = "SaveLocal";
  static constexpr const char* LANGUAGE_KEY = "language-key";
  static constexpr const char* FIRST_PLAY_GAME = "FIRST_PLAY_GAME";

  GameRewardDataSO* _gameReward = nullptr;
  CharacterSoundSO* _mukbangSound = nullptr;
  GameSoundSO* _gameSound = nullptr;
  DataByLevel* _dataLive = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  GameRewardDataSO* RewardSO() const { return _gameReward; }  // replaced once the remote flags apply
  CharacterSoundSO* CharSound() const { return _mukbangSound; }
  GameSoundSO* GameSound() const { return _gameSound; }  // music per screen and season, effects
  DataByLevel* DataLive() const { return _dataLive; }

  // Applies the active remote configuration; bound in the scene to the fetch's done event.
  // A key the configuration lacks throws at that key: the later flags keep their stored values.
  virtual void OnFetchComplete();

 protected:
  void Awake() override;

 private:
  static void ChooseLanguage();
};
