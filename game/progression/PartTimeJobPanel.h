// PartTimeJobPanel: the part-time job, a drinks counter. Each customer orders three toppings
// in a given order; the player has 6 s to fill the cup the same way with the three topping
// buttons. Recipes come from a bag of the 27 ordered triples that lasts the run. Every finished
// cup publishes "OnSellingTea"; after 8 exact cups "OnSellingComplete" is published and the
// pay-out dialog opens. Its intro and outro do nothing: the navigator switches it on and off.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/AudioParttimeJob.h"
#include "game/progression/CountdownTime.h"
#include "game/progression/CupOfBobaTea.h"
#include "game/progression/CustomerJobParttime.h"
#include "game/progression/FinishPanel.h"
#include "game/progression/HowToPlayPopup.h"
#include "game/progression/ReadyGoText.h"
#include "game/ui/AnimText.h"
#include "game/ui/IPanel.h"

class PartTimeJobPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(PartTimeJobPanel, engine::Script)
 public:
  static constexpr int COUNT_MAX_CUSTOMERS = 8;
  static constexpr int TIME_MAKE_ONE_BOBA_TEA = 6;
  using Recipe = CupOfBobaTea::Toppings;

  engine::Ref<AudioParttimeJob> audioJobParttime;
  engine::Ref<CustomerJobParttime> customerJobParttime;
  engine::Ref<CountdownTime> countdownTime;
  engine::Ref<AnimText> animText;
  engine::Ref<engine::Button> buttonClose;
  engine::Ref<engine::Button> _homeBtn;
  engine::Ref<engine::Button> buttonTopping1;
  engine::Ref<engine::Button> buttonTopping2;
  engine::Ref<engine::Button> buttonTopping3;
  std::vector<engine::Sprite*> spritesTopping;  // topping t is drawn with entry t - 1
  engine::Ref<engine::Button> buttonStart;
  engine::Ref<engine::Text> textCountCustomer;
  engine::Ref<CupOfBobaTea> currentCup;
  engine::Ref<CupOfBobaTea> exampleCup;
  engine::Ref<ReadyGoText> readyGoText;
  engine::Ref<HowToPlayPopup> howToPlayPopup;
  engine::Ref<FinishPanel> finishPanel;
  engine::Ref<engine::Image> imageV;
  engine::Ref<engine::Image> imageX;
  std::vector<Recipe> arrays;  // recipes not yet served this run
  bool canPick = false;

  void Fields(engine::FieldVisitor& v) override;

  // Shift counters, reset on every entry.
  static int& currentCustomer();            // orders ended
  static int& _countCustomerExacly();       // exact cups
  static Recipe& rightIndexTopping();       // the current order
  static std::vector<Recipe> AllRecipes();  // the 27 ordered triples, first topping slowest

  void ShowIntro(std::function<void()> onCompleted) override;
  void ShowOuttro(std::function<void()> onCompleted) override;

  void CreateDataTea();
  void PickTopping(int toppingIndex);
  void OnFinishCup(const Recipe& cup);
  void OutTimeMakeBoba();
  void ClickClose();
  void ClickHome();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Routine NextOrderLater(PartTimeJobPanel* self);
  void StartShift();
  void OnArrived();
  void EndTurn(bool exact);
  void CountStep();
  engine::Sprite* ToppingSprite(int toppingIndex) const;
  engine::RoutineHandle nextOrder_;
};
