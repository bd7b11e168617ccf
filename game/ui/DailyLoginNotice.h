// DailyLoginNotice: the daily-login button's badge, hidden while today's slot is claimed. It
// keeps running while hidden: told of a claim it hides at once, and each frame it compares the
// calendar's kept claim date with today's, so it shows again at local midnight.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/progression/DailyLoginPopup.h"

class DailyLoginNotice : public engine::Script {
  QUIMBEL_COMPONENT(DailyLoginNotice, engine::Script)
 public:
  engine::Ref<DailyLoginPopup> _dailyPopup;

  void Fields(engine::FieldVisitor& v) override { v.Field("_dailyPopup", _dailyPopup); }

  bool Shown() const { return shown_; }

 protected:
  void Awake() override;
  void Update() override { Check(); }

 private:
  void Check();

  engine::Ref<engine::Graphic> _badge;
  bool shown_ = true;
};
