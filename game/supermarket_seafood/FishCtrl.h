// FishCtrl: what a sea creature does. Fishing: dressed and launched across the water, hung on
// the hook, shrunk away when thrown back. Cooking: carried onto the fish button, dropped into
// the pot, bobbing, boiled, and returned to the pool at the next entry.
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "game/supermarket_seafood/Fish.h"
#include "game/supermarket_seafood/SkeletonGraphicAnim.h"

class Hook;

class FishCtrl : public engine::Script {
  QUIMBEL_COMPONENT(FishCtrl, engine::Script)
 public:
  static constexpr float kSideMargin = 150;  // a swim starts and ends this far past the canvas edge
  static constexpr float kCrabLift = 30;     // a king crab walks this far above the band's bottom
  static constexpr float kMinGap = 100;      // wanted vertical gap to the creatures in play
  static constexpr int kHeightDraws = 30;
  static constexpr float kLeapChance = 0.4f;
  static constexpr float kLeapHeight = 120;
  static constexpr float kPotDrop = 0.7f;  // the arc into the pot
  static constexpr float kPotWaterY = -137;

  engine::Ref<Fish> fish;
  engine::Ref<SkeletonGraphicAnim> skeletonGraphicAnim;
  std::string idle = "idle";
  std::string gotCaught = "gotCaught";
  std::string boiled = "boiled";

  void Fields(engine::FieldVisitor& v) override;

  ::Fish* GetFish() const { return fish.Get(); }
  SkeletonGraphicAnim* SkeletonAnim() const { return skeletonGraphicAnim.Get(); }
  const std::string& Boiled() const { return boiled; }

  // Fishing.
  void InitFish(::Fish* target);
  static void TurnOnOffAds(::Fish* target, bool on);
  void GotCaught(Hook* hook);
  void Reselect();

  // Cooking.
  void MoveToFishBtn();
  void MoveToPot(engine::Vector2 endPos);  // endPos in the parent's local space
  void FloatEffect();
  void ResetTunaAnim();
  void GotBoiled();
  void BoilingEffect();
  void StopBoil();
  void ResetFish();

 private:
  float DrawHeight(float bottom, float top) const;
  void Swim(float startX, float endX, float y, float duration, bool leap);
};
