// TutorialCtrl: on the first runs hides the home gacha and daily-login buttons and reveals the
// tutorial objects 2 s after its creation; SetDoneTutorial ends the tutorial for good
// ("TUTORIAL_KEY" present) and removes the component.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class TutorialCtrl : public engine::Script {
  QUIMBEL_COMPONENT(TutorialCtrl, engine::Script)
 public:
  static constexpr const char* TUTORIAL_KEY = "TUTORIAL_KEY";
  static constexpr float kRevealDelay = 2.0f;

  std::vector<engine::Ref<engine::GameObject>> _tutorialObjs;
  engine::Ref<engine::GameObject> _gachaBtn;
  engine::Ref<engine::GameObject> _dailyBtn;

  void Fields(engine::FieldVisitor& v) override;

  // Restores the buttons, stores the key (without a save), hides the tutorial objects, removes itself.
  void SetDoneTutorial();

 protected:
  void Awake() override;

 private:
  void Reveal();
  void SetObjects(bool active);
  void SetButtons(bool active);
  bool removed_ = false;
};
