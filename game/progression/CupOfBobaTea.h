// CupOfBobaTea: a drinks cup of three topping layers, filled from the bottom. The player's cup
// takes toppings one by one and reports the three when full; the order's example cup shows a
// recipe. An exact cup plays its done animation (squash, rise and fade on the fixed steps).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/media/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class CupOfBobaTea : public engine::Script {
  QUIMBEL_COMPONENT(CupOfBobaTea, engine::Script)
 public:
  using Toppings = std::array<int, 3>;
  static constexpr int kBlocked = 4;

  std::vector<engine::Ref<engine::Image>> topping;  // one image per layer, bottom first
  Toppings currentIndexTopping{};
  int currentIndex = 0;  // the next layer; kBlocked takes no topping
  engine::AnimationCurve animationScaleCup;
  engine::AnimationCurve animationScaleMoveUp;
  engine::AnimationCurve animationFade;
  float timeJump = 0.6f;
  engine::Ref<engine::CanvasGroup> canvas;
  engine::Vector3 rootPos;

  void Fields(engine::FieldVisitor& v) override;

  // Clears and hides every layer, alpha 1, scale 1, back at its start position; a done animation
  // still under way is cut short and its callback runs.
  void ResetCup();
  // Records the topping on the next layer and shows its sprite; after the third layer calls
  // onFull with the cup's toppings. Ignored once the cup is full or blocked.
  void AddTopping(int toppingIndex, engine::Sprite* sprite, const std::function<void(const Toppings&)>& onFull);
  void Block() { currentIndex = kBlocked; }
  // After 1 s, the done animation over timeJump seconds of fixed steps; then onDone.
  void ScaleWhenTrue(std::function<void()> onDone);
  bool Animating() const { return animating_ || waiting_.IsRunning(); }

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  static engine::Routine DelayThenAnimate(CupOfBobaTea* self);
  void StopAnimation();
  engine::RoutineHandle waiting_;
  bool animating_ = false;
  bool stepped_ = false;
  float t_ = 0;
  std::function<void()> onDone_;
};
