// PourStep: the fourth jelly step: the set mold stands upside down over the plate; the player
// taps it until the jelly drops out onto the plate, lands with a squash, and the mold fades.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/media/AudioClip.h"
#include "game/cooking_live/BaseMakeJellyStep.h"

class PourStep : public BaseMakeJellyStep {
  QUIMBEL_COMPONENT(PourStep, BaseMakeJellyStep)
 public:
  static constexpr float kDropHeight = 150;

  float _timePour = 0.6f;
  float _delayToNext = 0.5f;
  engine::Vector2 _jellyPos;
  const engine::AudioClip* _pourSound = nullptr;
  int _numTap = 3;

  void Fields(engine::FieldVisitor& v) override;
  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override;
  int TapsLeft() const { return _countTap; }

 private:
  void OnTap();
  void Release(const DecorItemSO& mold);

  int _countTap = 0;
  engine::Event<>::Token tapToken_ = 0;
};
