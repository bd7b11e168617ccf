// XMasGachaPanel: the pine-tree gacha that ends a Christmas supermarket run. Each visit gives one
// free spin, then one after a rewarded video. A spin draws its prize by tier weight (an owned
// item is drawn again), pays it at once, then hops a light from gift box to gift box, slowing
// down, until it stops on the prize's box; the top tier always lands on the last box. Every
// `_maxPityCount`-th spin ("PULL_COUNT_KEY", kept across visits) gives the first top-tier item the
// player does not own. Item ids are taken with every "-" removed, for the ownership test and the
// grant alike.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/events/NoelGachaSO.h"
#include "game/ui/AnimatedPanel.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/ImageUnlockable.h"

class XMasGachaPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(XMasGachaPanel, AnimatedPanel)
 public:
  static constexpr const char* PITY_COUNT_KEY = "PULL_COUNT_KEY";
  static constexpr const char* kVideoPlacement = "pinetree-gacha";

  std::vector<engine::Ref<ImageUnlockable>> _giftBoxs;  // reversed once at creation
  engine::Ref<engine::Button> _spinBtn;
  engine::Ref<engine::Button> _noThanksBtn;
  engine::Ref<engine::Button> _xBtn;
  engine::Ref<engine::Button> _homeBtn;
  engine::Ref<engine::GameObject> _adsIcon;
  engine::Ref<CoinBarCtrl> _coinBar;
  const engine::AudioClip* _sound = nullptr;
  const engine::AudioClip* _bgm = nullptr;
  int _delayMiliseconds = 150;
  float _timeEf = 0.35f;
  float _scaleTo = 1.25f;
  float _speedFactor = 3.0f;
  float _timeRand = 2.0f;
  const NoelGachaSO* _so = nullptr;
  int _maxPityCount = 50;

  void Fields(engine::FieldVisitor& v) override;

  static int PullCount();
  static void SetPullCount(int count);  // written and saved
  // An item id as it is tested and granted: every "-" removed.
  static std::string NormalizeItemId(const std::string& reward);

  // The prize of a spin whose pull count has already been raised.
  std::string GetRandomReward();
  int GetTargetIndex(const std::string& reward) const;
  void AddRewardToUserData(const std::string& reward);
  void ActiveBtnByCountSpine(int count);

  int CountSpin() const { return _countSpin; }
  bool Spinning() const { return _spinning; }
  int LitIndex() const { return _litIndex; }
  int TargetIndex() const { return _targetIndex; }
  const std::string& Reward() const { return _reward; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnPressSpinBtn();
  virtual void OnPressXBtn();
  virtual void OnPressHomeBtn();
  virtual void OnPressNoThanksBtn();

 private:
  static engine::Routine Spin(XMasGachaPanel* self);
  void StartSpin();
  void Hop();
  void HighlightBox(int index);
  void HideBox(int index);
  void LockAllBoxes();
  void OnRandComplete();
  static bool IsCoinReward(const std::string& reward, int& coins);

  bool _stopRand = false;
  bool _spinning = false;
  std::string _reward;
  int _targetIndex = 0;
  int _countSpin = 0;
  int _litIndex = 0;
  int _delay = 0;
  engine::Tween _slowDown;
};
