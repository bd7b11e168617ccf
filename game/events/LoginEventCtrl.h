// LoginEventCtrl: the base of an event login calendar on the home screen. It loads the
// calendar's progress (storage "SaveLocal", key = the calendar asset's name), shows the home
// button while the window is open, the calendar is not completed and the player's level has
// reached _LevelRequire, and performs a claim: one per local day, paying the next reward in
// order (missed days neither reset nor skip). A claim is kept only when its save succeeds; a
// failed save takes it back, so the day can be claimed again. A clock set back before the day
// of the last claim claims nothing until that day has passed.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Task.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/events/LoginEvent.h"
#include "game/events/LoginEventSO.h"

class LoginEventCtrl : public engine::Script {
  QUIMBEL_COMPONENT(LoginEventCtrl, engine::Script)
 public:
  enum class EventState { On = 0, Off = 1, Pause = 2, Completed = 3 };

  engine::Event<> onClaim;  // after each successful claim
  LoginEventSO* m_LoginEventSo = nullptr;
  engine::Ref<engine::Button> m_LoginBtn;
  engine::Ref<engine::GameObject> m_NoticeIcon;  // the button's badge: today's reward unclaimed
  int m_LevelRequire = 2;

  void Fields(engine::FieldVisitor& v) override;

  LoginEventSO* LoginEventSo() const { return m_LoginEventSo; }
  bool IsLoaded() const { return loaded_; }  // the progress is loaded and OnDataLoaded has run
  const LoginEvent& SaveData() const;        // the loaded progress (an empty record before the load)

  // On: the button shown, its badge exactly while today is unclaimed; Off: the button hidden;
  // Pause and Completed change nothing. Another value throws std::out_of_range naming "state".
  virtual void SetEventState(EventState state);
  virtual void OnDataLoaded();
  virtual void OnPressLoginBtn() = 0;
  // Writes the progress; the completion gets the result (a failed write included, as false).
  virtual void Save(std::function<void(bool)> onComplete);
  virtual bool IsTimeEvent();  // local time within the asset's window, bounds included
  virtual bool IsClaimed();    // the last claim's day is today or later
  virtual bool IsClaimedAt(int index);
  virtual bool IsCompleted();
  // Claims today's reward; the completion gets true once the claim is saved, false when it is
  // refused (claimed today, completed) or its save failed (the claim then taken back).
  virtual void ClaimReward(std::function<void(bool)> callback);
  virtual void OnClaim();

  int GetIndexToday();           // the 0-based day shown as today
  std::string GetRewardToday();  // empty when the calendar has no reward for that day
  int RewardCount() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLvUp(const std::any&);
  void StopListeningLevel();
  void OnRecordLoaded(std::optional<LoginEvent> record);
  static engine::Task<> SaveTask(engine::Ref<LoginEventCtrl> self, LoginEvent snapshot, std::string key,
                                 std::string assetText, std::function<void(bool)> onComplete);
  std::string SaveKey() const;

  std::optional<LoginEvent> m_SaveData;
  bool loaded_ = false;
  bool listeningLevel_ = false;
};
