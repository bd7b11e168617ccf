/*
 * Derives the player's title from the follower count on each call and compares it with the one
 * title key kept in Preferences. HasNewAchievement, ShowPanel and SaveCurrentAchie are separate
 * steps: showing the dialog stores nothing, so a title counts as new until SaveCurrentAchie runs.
 */
#include "game/cooking_live/AchievementPanel.h"

#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "game/core/UserData.h"

namespace {
int PlayerFollowers() { return UserData::Instance().GetFollowers(); }

std::string ReplaceAll(std::string text, const std::string& mark, const std::string& with) {
  // Resuming after the inserted text keeps a replacement that contains the mark from being
  // replaced endlessly.
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
  return text;
}
}  // namespace

void AchievementPanel::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_contentTxt", _contentTxt);
  v.Field("_achievements", _achievements);
}

std::string AchievementPanel::GetAchievenment(int followers) const {
  if (_achievements.empty()) return {};
  // Walks from the highest threshold down, so the first match is the best one: with thresholds 0,
  // 100 and 1000, 250 followers skip 1000 and get the title of 100.
  for (auto it = _achievements.end(); it != _achievements.begin();) {
    --it;
    if (it->first <= followers) return it->second;
  }
  return (_achievements.end() - 1)->second;
}

bool AchievementPanel::HasNewAchievement() {
  // Without this seed a new player's lowest title would differ from the missing key and be
  // reported as new.
  if (!engine::Preferences::HasKey(ACHIEVE_KEY) && !_achievements.empty()) {
    engine::Preferences::SetString(ACHIEVE_KEY, _achievements.begin()->second);
    engine::Preferences::Save();
  }
  return engine::Preferences::GetString(ACHIEVE_KEY) != GetAchievenment(PlayerFollowers());
}

void AchievementPanel::ShowPanel() {
  if (_contentTxt) {
    std::string title = engine::Localization::Localize(GetAchievenment(PlayerFollowers()));
    _contentTxt->SetText(ReplaceAll(engine::Localization::Localize("A.content"), "{0}", title));
  }
  ShowPopup(nullptr);
}

void AchievementPanel::SaveCurrentAchie() {
  engine::Preferences::SetString(ACHIEVE_KEY, GetAchievenment(PlayerFollowers()));
  engine::Preferences::Save();
}

bool AchievementPanel::IsUnlockAchie(int followers) const { return PlayerFollowers() >= followers; }

bool AchievementPanel::IsUsingAchie(const std::string& achie) const {
  return engine::Preferences::GetString(ACHIEVE_KEY) == achie;
}
