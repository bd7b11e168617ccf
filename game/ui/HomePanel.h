// HomePanel: the home screen, the hub between plays. It enters and leaves with the animations
// of its elements, starts the mission notices and the home music whenever it shows, records a
// level-up for the end-of-stream screens, and handles the daily-login, decor and mission buttons.
#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/IPanel.h"
#include "game/ui/UIAnimCtrl.h"

class UserProfile;

class HomePanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(HomePanel, engine::Script)
 public:
  engine::Ref<CoinBarCtrl> _coinBarCtrl;
  engine::Ref<::UserProfile> _userProfile;
  engine::Ref<engine::Transform> _mainDecor;
  engine::Ref<engine::Button> _dailyBtn;
  engine::Ref<engine::Button> _decorBtn;
  engine::Ref<engine::Button> _dailyMissionBtn;

  void Fields(engine::FieldVisitor& v) override;

  CoinBarCtrl* CoinBar() const { return _coinBarCtrl.Get(); }
  ::UserProfile* UserProfile() const { return _userProfile.Get(); }
  engine::Transform* MainDecor() const { return _mainDecor.Get(); }
  engine::Button* DailyBtn() const { return _dailyBtn.Get(); }

  // Activates the screen and plays its elements' intro; onCompleted when all have finished.
  void ShowIntro(std::function<void()> onCompleted) override;
  // Plays the outro, runs onCompleted, then deactivates the screen.
  void ShowOuttro(std::function<void()> onCompleted) override;
  // Plays the outro only; the screen stays active (the decor shop opens over it).
  void HideElements(std::function<void()> onCompleted);
  // Destroys the daily-login button once the login calendar is complete.
  void DestroyDailyMission();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnLevelUp(const std::any& level);
  void OnClickDaily();
  void OnClickDecor();
  void OnClickDailyMission();
  UIAnimCtrl& AnimCtrl();

  std::unique_ptr<UIAnimCtrl> _uiAnimCtrl;
};
