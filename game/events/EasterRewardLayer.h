// EasterRewardLayer: the overlay that announces a newly won egg, with the egg's picture and a
// button to the hatching screen.
#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class EasterRewardLayer : public engine::Script {
  QUIMBEL_COMPONENT(EasterRewardLayer, engine::Script)
 public:
  static constexpr const char* EARNED_KEY = "SK.earnedGoldenEgg";
  static constexpr const char* BLING_SOUND = "bling sound";

  engine::Ref<engine::SkeletonGraphic> _eggSkeleton;
  engine::Ref<engine::Button> _toHatchingBtn;
  engine::Ref<engine::Text> _hatchingTxt;

  void Fields(engine::FieldVisitor& v) override;

  // eggName: the skin part of the won egg ("egg2", "gold").
  void ShowLayer(const std::string& eggName);
  // "Normal" for the normal eggs' skins (they contain "egg"), else the name with a capital.
  static std::string DisplayName(const std::string& eggName);

 protected:
  void Awake() override;
};
