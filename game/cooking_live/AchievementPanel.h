// AchievementPanel: the follower titles (a table from follower threshold to title key, lowest
// first), the title last announced ("ACHIEVE_KEY") and the dialog announcing a new one.
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

class AchievementPanel : public Popup {
  QUIMBEL_COMPONENT(AchievementPanel, Popup)
 public:
  static constexpr const char* ACHIEVE_KEY = "ACHIEVE_KEY";

  engine::Ref<engine::Text> _contentTxt;
  engine::OrderedMap<int, std::string> _achievements;

  void Fields(engine::FieldVisitor& v) override;

  const engine::OrderedMap<int, std::string>& Achievements() const { return _achievements; }
  // The key of the highest entry whose threshold is at most followers; the last entry's key when
  // none is (and empty for an empty table).
  std::string GetAchievenment(int followers) const;
  // Stores the first entry's key on the first call; then whether the stored key differs from
  // the title of the player's followers.
  bool HasNewAchievement();
  // Writes "A.content" with the player's title into the content text and opens the dialog.
  void ShowPanel();
  void SaveCurrentAchie();                            // stores the player's title and saves the store
  bool IsUnlockAchie(int followers) const;            // the player has at least that many followers
  bool IsUsingAchie(const std::string& achie) const;  // the stored title equals achie
};
