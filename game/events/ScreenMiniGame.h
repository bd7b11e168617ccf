// ScreenMiniGame: one round of the falling-egg mini game. Eggs fall from the fall point while the
// spawner runs (already during the intro); the player drags the basket character to catch them
// within the catch distance; the clock counts the round's time down, and when it is up the
// timeout dialog may add the bonus time once. The count reached at the end picks the reward egg,
// which goes to a nest and is announced by the reward layer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/EasterMiniGameSo.h"
#include "game/ui/AnimatedPanel.h"
#include "game/ui/ProcessRewardCtrl.h"

class CharacterBasketCtrl;
class EggPoolCtrl;
class FallEggCtrl;

class ScreenMiniGame : public AnimatedPanel {
  QUIMBEL_COMPONENT(ScreenMiniGame, AnimatedPanel)
 public:
  static constexpr const char* READY_GO = "ready-go";
  static constexpr float CLOCK_POP_TIME = 0.5f;

  engine::Ref<engine::Animator> _readyGoAnimator;
  engine::Ref<CharacterBasketCtrl> _characterBasketCtrl;
  engine::Ref<engine::Button> _xBtn;
  engine::Ref<engine::Text> _timeText;
  engine::Ref<engine::Transform> _fallPoint;
  engine::Ref<engine::Transform> _clock;
  engine::Ref<ProcessRewardCtrl> _processRewardCtrl;
  EasterMiniGameSo* _so = nullptr;
  float _collectDistance = 100.0f;
  float _minRandX = 0.0f;
  float _maxRandX = 0.0f;
  engine::Ref<EggPoolCtrl> _eggPoolCtrl;

  void Fields(engine::FieldVisitor& v) override;

  void ShowIntro(std::function<void()> onCompleted) override;   // starts a round
  void ShowOuttro(std::function<void()> onCompleted) override;  // leaves it, without a reward

  void StartGame();
  void SetTime(float time, std::function<void()> onComplete);
  void OnTimeUp();
  void EndGame();
  void OnPressXBtn();

  // The egg a round's reward step gives: "normal|egg1".."normal|egg3" for "normal", else the id.
  static std::string RewardEggText(const std::string& rewardId);

  bool IsSpawning() const { return _spawnEgg; }
  float CurrentTime() const { return _currentTime; }
  const std::vector<engine::Ref<FallEggCtrl>>& FallingEggs() const { return _fallingEggs; }
  bool InBonusTime() const { return _bonusTaken; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static engine::Routine Spawner(ScreenMiniGame* self);
  void SpawnOne();
  void StopRound();
  void ShowTime();
  void GiveRewardEgg(const std::string& eggText);

  bool _spawnEgg = false;
  std::vector<engine::Ref<FallEggCtrl>> _fallingEggs;
  engine::Tween _tweenId;
  float _currentTime = 0.0f;
  bool _bonusTaken = false;
  engine::RoutineHandle spawner_;
  engine::Event<>::Token eggChanged_{};
};
