// DailyLoginNotice: the daily-login button's badge, hidden once today's reward is claimed.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/DailyLoginPopup.h"

class DailyLoginNotice : public engine::Script {
  QUIMBEL_COMPONENT(DailyLoginNotice, engine::Script)
 public:
  engine::Ref<DailyLoginPopup> _dailyPopup;

  void Fields(engine::FieldVisitor& v) override { v.Field("_dailyPopup", _dailyPopup); }

 protected:
  void Awake() override;
  void Update() override;
};
