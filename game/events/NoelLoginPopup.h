// NoelLoginPopup: the Christmas login calendar: one gift per local day, in day order, until every
// day is claimed (missed days never reset it). A gift is coins (a number) or a skin written
// "<prefix>-<skin id>", unlocked without being worn. The days claimed are kept in
// "NOEL_DAY_CLAIMED" and the local date of the last claim in "NOEL_LAST_CLAIMED_DATA", written in
// one fixed form and read leniently, so that a change of the device's locale never loses it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "game/events/NoelRewardSlot.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/MarkObject.h"
#include "game/ui/Popup.h"

class NoelLoginPopup : public Popup {
  QUIMBEL_COMPONENT(NoelLoginPopup, Popup)
 public:
  static constexpr const char* NOEL_DAY_CLAIMED = "NOEL_DAY_CLAIMED";
  static constexpr const char* NOEL_LAST_CLAIMED_DATA = "NOEL_LAST_CLAIMED_DATA";

  std::vector<engine::Ref<NoelRewardSlot>> _slots;  // one per day, in day order
  std::vector<std::string> _rewards;                // entry i for day i
  engine::Ref<MarkObject> _markObj;
  engine::Ref<MarkObject> _specialMarkObj;  // instead of _markObj when the next day is the last
  engine::Ref<engine::Button> _claimBtn;
  engine::Ref<CoinBarCtrl> _coinBarCtrl;
  engine::Ref<CoinBarCtrl> _coinBarHome;
  engine::Ref<CoinBarCtrl> _dailyBarHome;
  std::string LocalizationKey;

  void Fields(engine::FieldVisitor& v) override;

  bool IsComplete() const;  // every day has been claimed
  bool IsClaimed();         // loads first when needed; the last claim was today
  bool CanClaimReward();
  bool LoadData();  // true
  void SaveLoginData();
  bool Init();  // true
  void Localize();
  virtual void OnPressClaimBtn();
  // Opens with the claim state of today (a day begun since the last showing is claimable).
  void ShowPopup(std::function<void()> callbackOnComplete) override;

  int CurrentClaimed() const { return _currentClaimed; }
  // The skin id of a reward "<prefix>-<id>": the integer after the first "-"; none otherwise.
  static std::optional<int> SkinId(const std::string& reward);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::DateTime _lastLoginDate;
  int _currentClaimed = 0;
  bool _isLoaded = false;
  bool _isInit = false;
};
