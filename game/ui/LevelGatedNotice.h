// LevelGatedNotice: base of the home badges that wait for a mode's unlock level. At creation the
// badge shows when the player has reached the level; otherwise it hides and shows itself when a
// level-up lands exactly on that level (a jump past it leaves it hidden until the next start).
#pragma once

#include <any>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

class LevelGatedNotice : public engine::MonoBehaviour {
  QUIMBEL_COMPONENT(LevelGatedNotice, engine::MonoBehaviour)
 protected:
  virtual int RequireLevel() = 0;  // the unlock level of the badge's mode
  void ApplyLevelGate();           // call from Awake, after the references are kept

 private:
  void OnLevelUp(const std::any& level);
};
