// PreCookingPanel: the screen before cooking. It ends the first-run tutorial at its creation;
// after its entry it prepares the next play: a jelly level, or every few visits (or when the
// hand-over cache names a mode) a special level offered in turn as gelato and hamburger.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/GamePlayMode.h"
#include "game/ui/AnimatedPanel.h"

class PreCookingPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(PreCookingPanel, AnimatedPanel)
 public:
  static constexpr const char* LAST_SHOW_SPECIAL_LEVEL_KEY = "LastShowSpecialLevel";

  int _countToPlaySubGameplay = 0;
  engine::Ref<engine::Button> _makeJellyBtn;
  float _timeToComment = 0;

  void Fields(engine::FieldVisitor& v) override;

  // Activates the screen and plays its intro; at its end onComplete, then the level decision.
  void ShowIntro(std::function<void()> onComplete) override;
  // The next special level: gelato, then hamburger, alternating across runs.
  static GamePlayMode GetSpecialMode();
  int CountPlayGame() const { return _countPlayGame; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Asks the player about the special level; true prepares it, false a jelly level.
  virtual void OfferSpecialLevel(GamePlayMode mode);
  void Answer(GamePlayMode mode, bool accepted);
  virtual void SetupForMakeJelly();
  virtual void SetupForSpecialLevel(GamePlayMode mode);

 private:
  void DecideLevel();
  int _countPlayGame = 0;
};
