// CaughtFishLayer: the catch popup. The catch glides to the popup's centre and grows, the
// caption names it, and the player throws it back (one creature respawns) or cooks it (the
// kitchen restarts with it and the fishing half is switched off behind a transition).
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/supermarket_seafood/Fish.h"

class Fisher;

class CaughtFishLayer : public engine::Script {
  QUIMBEL_COMPONENT(CaughtFishLayer, engine::Script)
 public:
  engine::Ref<::Fisher> fisher;
  engine::Ref<engine::RectTransform> popUpCenter;
  engine::Ref<engine::RectTransform> caughtFishContainer;
  engine::Ref<engine::RectTransform> fishingPanel;
  engine::Ref<engine::RectTransform> cookFishPanel;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> notifiTxt;
  engine::Ref<engine::Button> reselectBtn;
  engine::Ref<engine::Button> cookNowBtn;
  engine::Ref<engine::Image> reselectAdsImg;
  engine::Ref<engine::Image> cookNowAdsImg;

  void Fields(engine::FieldVisitor& v) override;

  // "You've just caught an Octopus!!", "You've just caught a Tuna!!".
  static std::string Caption(const std::string& name);
  void CaughtFishPopUp(Fish* fish);
  void TurnOnCaughtFishPopUp(Fish* fish);
  void CheckAdsIconBtn(Fish* fish);
  void TurnOffCaughtFishPopUp(bool isReselected);
  void ClickReselectBtn();
  void ClickCookNowBtn();
  void CookFish();
  void TurnOffFishingPanel();

 protected:
  void Start() override;
};
