// UnlockModeCtrl: the home screen's mode gate. Holds the level from which each side mode opens
// (the second main mode, the part-time job, the gacha wheel, the decoration room and the daily
// missions), builds the buttons' locked or unlocked state from the level at creation, answers a
// locked button with a "unlocks at level" toast, and unlocks modes live on "OnLvUp": every mode
// still locked whose level the new level has reached, so a jump past several levels opens them
// all. It also owns the first-visit marks that the home badges read.
#pragma once

#include <any>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

class UnlockButton;

class UnlockModeCtrl : public engine::Script {
  QUIMBEL_COMPONENT(UnlockModeCtrl, engine::Script)
 public:
  static constexpr const char* FIRST_VISIT_SUPERMARKET_KEY = "VISIT_SUPERMARKET";
  static constexpr const char* FIRST_VISIT_PARTIME_JOB_KEY = "VISIT_PARTIME_JOB";
  static constexpr const char* VISIT_SUPERMARKET = FIRST_VISIT_SUPERMARKET_KEY;
  static constexpr const char* VISIT_PARTIME_JOB = FIRST_VISIT_PARTIME_JOB_KEY;

  int _supermarketRequireLv = 2;
  int _partimeJobRequireLv = 3;
  int _gachaRequireLv = 4;
  int _dailyMissionRequireLv = 2;
  int _decorRoomRequireLv = 5;
  engine::Ref<engine::GameObject> _subModeBtn;  // carries an UnlockButton
  engine::Ref<engine::Button> _partimeJobBtn;
  engine::Ref<engine::Button> _gachaBtn;
  engine::Ref<engine::Button> _startBtn;  // not used here
  engine::Ref<engine::GameObject> _dailyMissionBtn;
  engine::Ref<engine::Button> _decorRoomBtn;
  engine::Ref<engine::SkeletonGraphic> _gacha;  // the gacha button's animation, frozen while locked
  engine::Ref<UnlockButton> _subModeUnlockBtn;

  void Fields(engine::FieldVisitor& v) override;

  int DailyMissionRequireLb() const { return _dailyMissionRequireLv; }
  int SupermarketRequireLv() const { return _supermarketRequireLv; }
  int PartimeJobRequireLv() const { return _partimeJobRequireLv; }
  int GachaRequireLv() const { return _gachaRequireLv; }
  int DecorRoomRequireLv() const { return _decorRoomRequireLv; }
  static bool HasFirstVisitSubMode();     // "VISIT_SUPERMARKET" is stored
  static bool HasFirstVisitPartimeJob();  // "VISIT_PARTIME_JOB" is stored

  // Lock toasts.
  void ClickOnLock();
  void NoticePartimeJob();
  void NoticeGacha();
  void NoticeDecorRoom();
  // The unlocked sub-mode button: the variant's other main mode.
  void ClickOnUnlock();
  void UnlockPartimeJob();
  void UnlockGacha();
  void UnlockDecorRoom();

  bool PartimeJobLocked() const { return partimeLocked_; }
  bool GachaLocked() const { return gachaLocked_; }
  bool DecorRoomLocked() const { return decorLocked_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLvUp(const std::any& level);
  void ShowLockNotice(int level, const char* modeKey);
  // Replaces the button's listener of this component.
  void SetClick(engine::Button* button, engine::Event<>::Token& token, void (UnlockModeCtrl::*action)());
  void SetColour(engine::Button* button, bool grey);
  void OpenPartimeJob();
  void OpenGacha();
  void OpenDecorRoom();

  bool partimeLocked_ = true;
  bool gachaLocked_ = true;
  bool decorLocked_ = true;
  engine::Event<>::Token partimeClick_ = 0;
  engine::Event<>::Token gachaClick_ = 0;
  engine::Event<>::Token decorClick_ = 0;
};
