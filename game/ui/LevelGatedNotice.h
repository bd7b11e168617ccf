// LevelGatedNotice: base of the home badges that wait for a mode's unlock level. At creation the
// badge keeps the home mode gate (the scene's first when none is set) and shows when the player has
// reached the level; otherwise it hides and shows itself when a level-up lands exactly on that
// level (a jump past it leaves it hidden until the next start).
#pragma once

#include <any>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/UnlockModeCtrl.h"

class LevelGatedNotice : public engine::Script {
  QUIMBEL_COMPONENT(LevelGatedNotice, engine::Script)
 public:
  engine::Ref<UnlockModeCtrl> _unlockModeCtrl;

  void Fields(engine::FieldVisitor& v) override { v.Field("_unlockModeCtrl", _unlockModeCtrl); }

 protected:
  void Awake() override;           // subclasses keep their own references first, then call this
  virtual int RequireLevel() = 0;  // the unlock level of the badge's mode, read from the gate

 private:
  void OnLevelUp(const std::any& level);
};
