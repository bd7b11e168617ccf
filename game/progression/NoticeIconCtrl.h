// NoticeIconCtrl: hides the home badges whose reason is gone: the supermarket badge once the
// supermarket has been visited, the part-time badge once the part-time job has (both when enabled
// and every frame), and the gacha badge once today's spins are used up (every frame). It never
// shows a badge: showing is each badge's own level gate.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/GachaPopup.h"
#include "game/progression/UnlockModeCtrl.h"

class NoticeIconCtrl : public engine::Script {
  QUIMBEL_COMPONENT(NoticeIconCtrl, engine::Script)
 public:
  engine::Ref<engine::GameObject> _supermarketNoticeIcon;
  engine::Ref<engine::GameObject> _partimeNoticeJobIcon;
  engine::Ref<engine::GameObject> _dailyNoticeIcon;  // not used here
  engine::Ref<engine::GameObject> _gachaNoticeIcon;
  engine::Ref<::GachaPopup> _gachaPopup;
  engine::Ref<DailyLoginPopup> _dailyLoginPopup;  // not used here
  engine::Ref<UnlockModeCtrl> _unlockModeCtrl;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void HideVisited();
};
