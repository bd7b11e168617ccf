/*
 * Compares the user's level with the required one in Awake, and subscribes to level-ups only when
 * the badge has to stay hidden.
 */
#include "game/ui/LevelGatedNotice.h"

#include "engine/core/GameObject.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"

void LevelGatedNotice::Awake() {
  // Comes before RequireLevel(), which reads the level from this gate.
  if (!_unlockModeCtrl) _unlockModeCtrl = engine::FindObjectOfType<UnlockModeCtrl>(true);
  if (LevelUtils::GetUserLevel() >= RequireLevel()) {
    gameObject().SetActive(true);
    return;
  }
  gameObject().SetActive(false);
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(this, &LevelGatedNotice::OnLevelUp));
}

void LevelGatedNotice::OnLevelUp(const std::any& level) {
  // The pointer form of any_cast gives null for a payload that is not an int, so such an event is
  // ignored.
  const int* newLevel = std::any_cast<int>(&level);
  if (newLevel && *newLevel == RequireLevel()) gameObject().SetActive(true);
}
