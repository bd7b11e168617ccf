// MakeSeaFoodPanel: the seafood screen. Its fishing half is the sea; its cooking half is the
// kitchen, whose IStep components on this object run in component order from startStep, one
// icon of the step bar each. The finished dish goes to the live screen and a copy of it to the
// completed screen.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cooking_live/IStep.h"
#include "game/cooking_live/StepBarCtrl.h"
#include "game/cooking_live/StepRunner.h"
#include "game/core/FishSO.h"
#include "game/core/ToppingSO.h"
#include "game/supermarket_seafood/Fish.h"
#include "game/ui/IPanel.h"

class Kettle;
class Bowl;
class Stove;
class Steam;
class ToppingSelectionScroll;
class FoodInPlate;

class MakeSeaFoodPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(MakeSeaFoodPanel, engine::Script)
 public:
  engine::Ref<engine::RectTransform> cookFishPanel;
  engine::Ref<engine::RectTransform> cookPanel;
  engine::Ref<engine::Image> waterImg;
  engine::Ref<::Kettle> kettle;
  engine::Ref<engine::RectTransform> kettleHand;
  engine::Ref<::Bowl> bowl;
  engine::Ref<engine::RectTransform> bowlHand;
  engine::Ref<Fish> fishCaught;
  engine::Ref<engine::RectTransform> fishContain;
  engine::Ref<engine::Button> fishBtn;
  engine::Ref<engine::RectTransform> fishHand;
  engine::Ref<engine::RectTransform> potCenter;
  engine::Ref<engine::RectTransform> pourCenter;
  engine::Ref<::Stove> stove;
  engine::Ref<engine::Button> stoveBtn;
  engine::Ref<engine::RectTransform> stoveHand;
  engine::Ref<::Steam> steam;
  engine::Ref<engine::RectTransform> foodPresentation;
  engine::Ref<ToppingSelectionScroll> toppingSelection;
  engine::Ref<engine::Button> doneToppingBtn;
  engine::Ref<engine::GameObject> seafoodMeal;
  engine::Ref<FoodInPlate> fishInPlate;
  engine::Ref<FoodInPlate> toppingInPlate;
  int startStep = 0;
  engine::Ref<StepBarCtrl> _stepBar;
  engine::Ref<engine::RectTransform> completePanel;

  void Fields(engine::FieldVisitor& v) override;

  // The navigator switches the screen; neither plays anything nor calls back.
  void ShowIntro(std::function<void()>) override {}
  void ShowOuttro(std::function<void()>) override {}

  void ResetPanel();      // on entry: the previous catch back to the pool, the kitchen hidden
  void ResetComponent();  // on cook-now: every prop and the bar reset, the first step entered

  // Toppings with fewer frames than a dish they may be served on: each logged; their count.
  static int CheckToppingFrames(const std::vector<FishSO*>& fishes, const std::vector<ToppingSO*>& toppings);

  ::Kettle* Kettle() const { return kettle.Get(); }
  ::Bowl* Bowl() const { return bowl.Get(); }
  Fish* FishCaught() const { return fishCaught.Get(); }
  engine::Button* FishBtn() const { return fishBtn.Get(); }
  ::Stove* Stove() const { return stove.Get(); }
  engine::Button* StoveBtn() const { return stoveBtn.Get(); }
  ::Steam* Steam() const { return steam.Get(); }
  engine::Image* WaterImg() const { return waterImg.Get(); }
  engine::RectTransform* Cook() const { return cookPanel.Get(); }
  engine::RectTransform* FoodPresentation() const { return foodPresentation.Get(); }
  FoodInPlate* FishInPlate() const { return fishInPlate.Get(); }
  FoodInPlate* ToppingInPlate() const { return toppingInPlate.Get(); }
  engine::RectTransform* FishContain() const { return fishContain.Get(); }
  engine::RectTransform* PotCenter() const { return potCenter.Get(); }
  engine::RectTransform* PourCenter() const { return pourCenter.Get(); }
  engine::RectTransform* KettleHand() const { return kettleHand.Get(); }
  engine::RectTransform* BowlHand() const { return bowlHand.Get(); }
  engine::RectTransform* StoveHand() const { return stoveHand.Get(); }
  engine::RectTransform* FishHand() const { return fishHand.Get(); }
  engine::Button* DoneToppingBtn() const { return doneToppingBtn.Get(); }
  engine::RectTransform* CookFishPanel() const { return cookFishPanel.Get(); }
  int CurrentStep() const { return runner.Current(); }
  int StepCount() const { return runner.Count(); }

 protected:
  void Awake() override;

 private:
  void Finish();
  StepRunner runner{*this, _stepBar, "MakeSeaFoodPanel", "dish", [this] { Finish(); }};
};
