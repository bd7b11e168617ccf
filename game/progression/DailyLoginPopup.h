// DailyLoginPopup: the seven-day login calendar. One claim per local day takes the next slot
// (missed days never reset it): slots one to six pay coins, the seventh grants and equips the
// login skin; after it the dialog and the home button go away for good. The claim's reward is
// paid and saved with the claim itself, before the stamp animation, so closing or quitting
// during the animation loses nothing. The claim state ("CurrentClaimed", "LastLoginDate") is
// read from the store once per run and kept; the home badge compares it with today's date.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/DailyRewardSlot.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/Popup.h"

class DailyLoginPopup : public Popup {
  QUIMBEL_COMPONENT(DailyLoginPopup, Popup)
 public:
  static constexpr const char* CURRENT_CLAIMED = "CurrentClaimed";
  static constexpr const char* LAST_CLAIMED_DATE = "LastLoginDate";
  static constexpr const char* FRIST_SHOW_DAILY_LOGIN = "FRIST_OPEN_DAILY_LOGIN";
  static constexpr int kCompleteAfter = 6;

  std::string LocalizationKey;
  int _levelRequire = 2;
  std::vector<engine::Ref<DailyRewardSlot>> _dailySlots;
  std::vector<int> _dayRewards;
  engine::Ref<engine::Image> _stamp;
  engine::Vector3 _stampOffset{0, 160, 0};
  float _timeMove = 0.3f;
  float _timeDelay = 0.4f;
  engine::Ease _introEase = engine::Ease::InQuad;
  engine::Ease _outtroEase = engine::Ease::OutQuad;
  engine::Ref<engine::Button> _claimBtn;
  engine::Ref<engine::Transform> _point;
  engine::Ref<CoinBarCtrl> _coinBarCtrl;
  engine::Ref<CoinBarCtrl> _coinBarHome;
  engine::AudioClip* _tickSound = nullptr;

  engine::Event<> onClaimed;  // after a claim has been paid and saved

  void Fields(engine::FieldVisitor& v) override;

  static bool IsComplete();  // more than six slots claimed
  bool IsClaimed();          // the last claim was today (local date)
  bool NeedAutoShow() const;
  // The dialog's show with the slots and the claim drawn from the state, then marks it as shown
  // once and saves the store.
  void ShowPopup(std::function<void()> onCompleted) override;
  // The dialog's hide; once the calendar is complete the dialog removes itself instead of
  // calling back.
  void HidePopup(std::function<void()> callback) override;
  bool LoadData();  // reads the claimed count and the last claim date once per run; true
  void SaveLoginData();
  // Claims slot day (the count claimed so far): pays and saves, then plays the stamp.
  virtual void GiveReward(int day);
  void DestroyDailyLogin();
  void Localize();

  int CurrentClaimed() const { return _currentClaimed; }
  const engine::DateTime& LastLoginDate() const { return _lastLoginDate; }
  bool StampPlaying() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void Refresh();  // slots, marker and claim button from the state
  void PayReward(int day);
  void PlayStamp(int day);
  void ShowRewardStep(int day);

  engine::DateTime _lastLoginDate;
  int _currentClaimed = 0;
  bool _isLoaded = false;
  bool destroyed_ = false;
  engine::Tween stampSequence_;
};
