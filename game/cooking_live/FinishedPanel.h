// FinishedPanel: the result screen after a cooking stream: the photo card, the coin reward, the
// stream's hearts and comments and the bonus bar. The claim button pays the reward times the
// bar's multiplier after a rewarded video; no-thanks pays it plain with an interstitial. Either
// way the coins fly to the screen's coin display and home returns. A level gained during the
// stream opens the level-up dialog first.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/ScreenshotLive.h"
#include "game/core/DecorItemSO.h"
#include "game/core/FishSO.h"
#include "game/core/MukbangItemSO.h"
#include "game/ui/AlphaTweenAnim.h"
#include "game/ui/AnimatedPanel.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/RandBonusBar.h"
#include "game/ui/UIAnim.h"

class ToppingSO;  // the seafood topping asset

class FinishedPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(FinishedPanel, AnimatedPanel)
 public:
  static constexpr const char* kRewardFor = "X2Coin";
  static constexpr const char* kNoThanksPlacement = "no-thank-gameplay";

  engine::Ref<AlphaTweenAnim> _background;  // its fade delays the bottom bar
  engine::Ref<engine::Button> _claimBtn;
  engine::Ref<engine::Button> _noThankBtn;
  engine::Ref<engine::Text> _coinTxt;
  engine::Ref<engine::Text> _coinBonusTxt;
  engine::Ref<engine::Text> _heartTxt;
  engine::Ref<engine::Text> _cmtTxt;
  engine::Ref<RandBonusBar> _randBonus;
  engine::Ref<engine::RectTransform> _coinFlyTarget;
  engine::Ref<CoinBarCtrl> _coinBarCtrl;
  engine::Ref<UIAnim> _bottom;
  engine::AudioClip* _sound = nullptr;
  engine::Ref<ScreenshotLive> _screenshotLive;
  float _delayShowIMG = 0;  // not read

  void Fields(engine::FieldVisitor& v) override;

  void ShowPanel(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems, int coin);
  void ShowSeafoodPanel(FishSO* fishSO, ToppingSO* toppingSO, int coin);

  int Coin() const { return _coinReward; }
  // The reward times the bar's multiplier, as the bonus text shows it and as claimed (truncated).
  static float BonusValue(float multiplier, int reward) { return multiplier * static_cast<float>(reward); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ShowResult(int coin);
  void OnClaim();
  void OnNoThanks();
  void FlyCoins(int coins, std::function<void()> onFirstLanding);
  void StepEventAndHome();
  static void PublishComplete();

  int _coinReward = 0;
  engine::Vector3 coinStart_;
};
