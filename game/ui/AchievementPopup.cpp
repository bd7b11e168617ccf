/*
 * Creates one line per entry of the achievement panel's threshold-to-title table in Awake, and in
 * OnEnable recomputes only the state of those lines. Both go through StateOf, which asks the panel
 * afresh, so a title reached or picked since the last opening shows up without rebuilding the
 * list.
 */
#include "game/ui/AchievementPopup.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/cooking_live/AchievementPanel.h"
#include "game/ui/UIManager.h"

void AchievementPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_achieLinePrefab", _achieLinePrefab);
  v.Field("_holder", _holder);
}

static AchievementPanel* Titles() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->Achievement() : nullptr;
}

// Being in use wins over the threshold test, so the title in use is marked Pick and not On.
AchieState AchievementPopup::StateOf(const AchievementPanel& titles, const std::string& key, int threshold) {
  if (titles.IsUsingAchie(key)) return AchieState::Pick;
  return titles.IsUnlockAchie(threshold) ? AchieState::On : AchieState::Off;
}

void AchievementPopup::Awake() {
  Popup::Awake();
  AchievementPanel* titles = Titles();
  if (!titles || !_achieLinePrefab) {
    engine::Log::Error("AchievementPopup: no {}; the title list stays empty",
                       titles ? "line template" : "achievement panel under the UI root");
    return;
  }
  const auto& table = titles->Achievements();
  // Walks backwards from end(), stepping before reading because end() itself holds no entry; an
  // empty table skips the loop.
  for (auto it = table.end(); it != table.begin();) {
    --it;
    AchieLine* line = engine::Instantiate(_achieLinePrefab.Get(), _holder.Get());
    if (!line) continue;
    line->gameObject().SetActive(true);
    engine::Log::Info("{}", it->second);
    line->SetAchie(it->second, it->first, StateOf(*titles, it->second, it->first));
    _achieLines.emplace_back(line);
  }
}

void AchievementPopup::OnEnable() {
  AchievementPanel* titles = Titles();
  if (!titles) return;
  for (const auto& line : _achieLines)
    if (line) line->SetState(StateOf(*titles, line->AchieName(), line->RequireFl()));
}
