// DailyLoginPopup: the seven-day login calendar dialog: whether today's slot is claimed, whether
// the dialog still opens by itself (once, from _levelRequire), and its removal once complete.
#pragma once

#include <functional>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/DateTime.h"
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

  void Fields(engine::FieldVisitor& v) override;

  static bool IsComplete();  // more than six slots claimed
  bool IsClaimed();          // the last claim was today (local date)
  bool NeedAutoShow() const;
  // The dialog's show, then marks it as shown once and saves the store.
  void ShowPopup(std::function<void()> onCompleted) override;
  // The dialog's hide; once the calendar is complete the dialog removes itself instead of
  // calling back.
  void HidePopup(std::function<void()> callback) override;
  bool LoadData();  // reads the claimed count and the last claim date; true
  void DestroyDailyLogin();

  int CurrentClaimed() const { return _currentClaimed; }
  const engine::DateTime& LastLoginDate() const { return _lastLoginDate; }

 private:
  engine::DateTime _lastLoginDate;
  int _currentClaimed = 0;
};
