/*
 * Fills a cup layer by layer through currentIndex and plays its done animation as a small state
 * machine. ScaleWhenTrue starts a coroutine that only waits and then arms the state; FixedUpdate
 * does the movement and finally runs onDone_. StopAnimation ends either phase and drops the
 * callback, which is what disabling does, while ResetCup rescues the callback first.
 */
#include "game/progression/CupOfBobaTea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void CupOfBobaTea::Fields(engine::FieldVisitor& v) {
  v.Field("topping", topping);
  v.Field("animationScaleCup", animationScaleCup);
  v.Field("animationScaleMoveUp", animationScaleMoveUp);
  v.Field("animationFade", animationFade);
  v.Field("timeJump", timeJump);
  v.Field("canvas", canvas);
}

void CupOfBobaTea::Awake() { rootPos = transform().localPosition(); }

void CupOfBobaTea::ResetCup() {
  // A done animation still under way ends here, so its exact cup is still counted.
  std::function<void()> pending = std::move(onDone_);
  StopAnimation();
  // Runs before the fields below are cleared, so the callback can still read the finished cup's
  // toppings.
  if (pending) pending();
  currentIndex = 0;
  currentIndexTopping = {};
  for (auto& layer : topping) {
    if (!layer) continue;
    layer->SetSprite(nullptr);
    layer->SetEnabled(false);
  }
  if (canvas) canvas->SetAlpha(1.0f);
  transform().SetLocalScale({1, 1, 1});
  transform().SetLocalPosition(rootPos);
}

void CupOfBobaTea::AddTopping(int toppingIndex, engine::Sprite* sprite,
                              const std::function<void(const Toppings&)>& onFull) {
  // A full cup stands at 3 and a blocked one at 4, so both stop here, before a write past the
  // three-entry array.
  if (currentIndex > 2) return;
  currentIndexTopping[currentIndex] = toppingIndex;
  if (currentIndex < static_cast<int>(topping.size()) && topping[currentIndex]) {
    topping[currentIndex]->SetSprite(sprite);
    topping[currentIndex]->SetEnabled(true);
  }
  ++currentIndex;
  if (currentIndex == 3 && onFull) onFull(currentIndexTopping);
}

void CupOfBobaTea::ScaleWhenTrue(std::function<void()> onDone) {
  StopAnimation();
  onDone_ = std::move(onDone);
  waiting_ = StartCoroutine(DelayThenAnimate(this));
}

engine::Routine CupOfBobaTea::DelayThenAnimate(CupOfBobaTea* self) {
  co_await engine::WaitForSeconds{1.0f};
  self->t_ = 0;
  self->stepped_ = false;
  self->animating_ = true;
}

void CupOfBobaTea::FixedUpdate() {
  if (!animating_) return;
  // With timeJump at 0 or less, a span of 1 avoids dividing by zero, and the animation ends on its
  // first step.
  const float span = timeJump > 0 ? timeJump : 1.0f;
  if (stepped_) {
    engine::Vector3 p = transform().localPosition();
    // The sample is added to the current height on every step, so the total rise is the sum of the
    // samples and grows with the number of steps.
    p.y += animationScaleMoveUp.Evaluate(t_ / span);
    transform().SetLocalPosition(p);
    if (canvas) canvas->SetAlpha(1.0f - animationFade.Evaluate(t_ / span));
  }
  if (t_ >= timeJump) {
    animating_ = false;
    // Emptied before the call, so a callback that starts ScaleWhenTrue again keeps its new
    // onDone_.
    std::function<void()> done = std::move(onDone_);
    onDone_ = nullptr;
    if (done) done();
    return;
  }
  t_ += engine::Time::fixedDeltaTime();
  const float c = animationScaleCup.Evaluate(t_ / span);
  // Wider by as much as it gets shorter: a sample of 0.2 gives a scale of 1.2 by 0.8.
  transform().SetLocalScale({1 + c, 1 - c, 1});
  stepped_ = true;
}

void CupOfBobaTea::StopAnimation() {
  if (waiting_.IsRunning()) StopCoroutine(waiting_);
  waiting_ = {};
  animating_ = false;
  onDone_ = nullptr;
}

void CupOfBobaTea::OnDisable() { StopAnimation(); }
