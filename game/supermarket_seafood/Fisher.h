// Fisher: the boat, the rope and the shot. The boat sails in, the rope drops to its rest length
// and swings; a tap shoots the hook to the bottom and pulls it back, catching on the way down
// or up; a catch opens the catch popup.
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/supermarket_seafood/Fish.h"
#include "game/supermarket_seafood/SkeletonGraphicAnim.h"

class Hook;

class Fisher : public engine::Script {
  QUIMBEL_COMPONENT(Fisher, engine::Script)
 public:
  static constexpr float kRopeRest = 300;
  static constexpr float kRopeBottom = 1500;
  static constexpr float kSwingAngle = 45;
  static constexpr float kSwingPeriod = 4.5f;
  static constexpr float kBoatX = 265;

  engine::Ref<engine::RectTransform> canvasRectTransform;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Vector2 startPosition;
  engine::Ref<engine::Canvas> ropeCanvas;
  engine::Ref<engine::Image> rope;
  engine::Vector2 ropeSize;
  engine::Ref<::Hook> hook;
  bool isFishing = false;
  engine::Ref<SkeletonGraphicAnim> skeletonGraphicAnim;
  std::string happy = "happy";
  std::string unHappy = "unHappy";
  std::string idle = "idle";
  std::string move = "move";
  std::string catchFish = "catchFish";  // not used by the logic
  engine::Ref<Fish> currentFish;
  engine::RoutineHandle fishCheckRoutine;

  void Fields(engine::FieldVisitor& v) override;

  engine::Canvas* RopeCanvas() const { return ropeCanvas.Get(); }
  Fish* CurrentFish() const { return currentFish.Get(); }
  float RopeLength() const;

  void OnTurnOn();
  void OnTurnOff();
  void ShootHook();
  void PullBackHook();
  void RelaseHook(float targetHeight);
  void HookLoopPingPong();
  void Moving();
  void TurnOnOffRope(bool on);
  void ReselectFish();

 protected:
  void Update() override;

 private:
  void TryShoot(engine::Vector2 screenPoint);
  void SetRopeLength(float length);
  void StopHookCheck();
  void Play(const std::string& name);
  engine::GameObject* RopeObject() const;
};
