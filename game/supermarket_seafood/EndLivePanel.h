// EndLivePanel: the end screen of a supermarket run. Its enable logs the level's end and moves the
// supermarket counters on; ShowPanel shows the stream's reward, the followers won and the photo
// card. Claim pays the reward times the bonus bar after a rewarded video, No thanks pays it plain
// with an interstitial; either way the coins fly to the coin display and home returns.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/Screenshot.h"
#include "game/cooking_live/ScreenshotLive.h"
#include "game/ui/AlphaTweenAnim.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/IPanel.h"
#include "game/ui/RandBonusBar.h"
#include "game/ui/UIAnim.h"

class EndLivePanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(EndLivePanel, engine::Script)
 public:
  static constexpr const char* LAST_PASS_SPMK = "LAST_PASS_SPMK";
  static constexpr const char* kRewardFor = "X2Coin";
  static constexpr const char* kNoThanksPlacement = "no-thank-spmk";

  engine::Ref<engine::Button> _claimBtn;
  engine::Ref<engine::Button> _noThankBtn;
  engine::Ref<engine::Text> _coinTxt;
  engine::Ref<engine::Text> _coinBonusTxt;
  engine::Ref<engine::Text> _viewerTxt;
  engine::Ref<RandBonusBar> _randBonus;
  engine::Ref<Screenshot> _screenshoot;
  engine::Ref<CoinBarCtrl> _coinBarCtrl;
  engine::Ref<UIAnim> _bottom;
  engine::Ref<AlphaTweenAnim> _alphaTweenAnim;
  engine::Ref<engine::RectTransform> _screenshotArea;  // not read
  engine::Ref<::ScreenshotLive> m_ScreenshotLive;

  void Fields(engine::FieldVisitor& v) override;

  ::ScreenshotLive* ScreenshotLive() const { return m_ScreenshotLive.Get(); }
  int Coin() const { return _coinReward; }

  // Activates the screen (its enable runs) and calls back after the fade's duration.
  void ShowIntro(std::function<void()> onCompleted) override;
  void ShowOuttro(std::function<void()> onCompleted) override;  // does nothing, never calls back
  // Fills the screen; texture and position are for subclasses.
  virtual void ShowPanel(engine::Texture2D* texture, engine::Vector2 position, int coin, int viewer);
  // Prepares the photo card for the bought products.
  void Setup(const std::vector<SupermarketItemSO*>& items);
  // "+12.345 followers": the count grouped as in vi-VN, a space and the localized word.
  static std::string FollowersText(int viewer);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // Claim: the reward times the bonus bar after a rewarded video. No thanks: the reward plain,
  // with an interstitial. Both fly the coins and then lead on as PayOut() says.
  void OnPressClaimBtn();
  void OnPressNoThanksBtn();

  // What a pay-out is shown and logged under, and where the screen leads once the coins landed.
  struct PayOutNames {
    const char* rewardFor;          // the rewarded video's reward (Claim)
    const char* noThanksPlacement;  // the interstitial's placement (No thanks)
    const char* itemType;           // the resource log's item type
    const char* claimItem;          // the resource log's item, Claim and No thanks
    const char* noThanksItem;
    const char* claimEarning;  // the earned-currency event's source, Claim and No thanks
    const char* noThanksEarning;
    bool publishesComplete;  // whether the pay-out announces the stream's completion
    void (*leadOn)();
  };
  virtual PayOutNames PayOut() const;

  // Flies coins from the screen centre to the coin display; the display counts them in at the
  // first landing, and `onAllLanded` runs when all have landed.
  void FlyCoins(int coins, std::function<void()> onFirstLanding, std::function<void()> onAllLanded);
  static void PublishComplete();
  // The end of the run's logs under `mode`, then the supermarket counters moved on, the play
  // timer stopped and the bonus bar started.
  void LogRunEnd(const char* mode);
  // The canvas centre, where the coins fly from.
  void TakeCenter();

  int _coinReward = 0;
  engine::Vector3 _center;
};
