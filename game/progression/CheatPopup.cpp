/*
 * Turns the dialog's inputs into changes of player data and cheat state. Awake fills the mode list
 * and limits the number fields to digits; Apply then handles coins, level, mode and visibility
 * independently, so one unusable input does not block the others, and closes the dialog.
 */
#include "game/progression/CheatPopup.h"

#include <charconv>
#include <optional>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/core/DataCache.h"
#include "game/core/GamePlayMode.h"
#include "game/core/LevelUtils.h"
#include "game/core/UserData.h"
#include "game/progression/CheatGameManager.h"

namespace {
// The whole text must be a number that fits an int: "120" gives 120, while "", "12a" and
// "99999999999" give none.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}
}  // namespace

void CheatPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_applyBtn", _applyBtn);
  v.Field("_coinInput", _coinInput);
  v.Field("_levelInput", _levelInput);
  v.Field("_modeDropdown", _modeDropdown);
  v.Field("_toggle", _toggle);
}

void CheatPopup::Awake() {
  Popup::Awake();
  if (_modeDropdown) {
    std::vector<std::string> modes;
    for (GamePlayMode mode :
         {GamePlayMode::Jelly, GamePlayMode::Gelato, GamePlayMode::Hamburger, GamePlayMode::Seafood})
      modes.emplace_back(engine::EnumToName(mode));
    _modeDropdown->ClearOptions();
    _modeDropdown->AddOptions(modes);
    _modeDropdown->RefreshShownValue();
  }
  engine::BindClick(_applyBtn, this, &CheatPopup::OnPressApplyBtn);
  for (auto* input : {_coinInput.Get(), _levelInput.Get()})
    if (input) input->onValidateInput = &CheatPopup::ValidateNumericInput;
}

char32_t CheatPopup::ValidateNumericInput(const std::string&, int, char32_t c) {
  return c >= U'0' && c <= U'9' ? c : U'\0';
}

std::optional<int> CheatPopup::ExpForLevel(int n) {
  // Tested before the cast to an unsigned type: 0 would wrap to a huge index after the
  // subtraction, and a negative level would pass for the top one.
  if (n < 1) return std::nullopt;
  const std::vector<int>* thresholds = LevelUtils::GetLevelExp(LevelUtils::UserType);
  if (!thresholds || thresholds->empty()) return std::nullopt;
  // Level n starts at the n-th threshold; past the table, the top level's.
  const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(n), thresholds->size()) - 1;
  // With thresholds 0, 100 and 250, level 2 reads index 1 and gives 100; level 9 is cut to 3 and
  // gives 250.
  return (*thresholds)[at];
}

void CheatPopup::OnPressApplyBtn() {
  if (_coinInput)
    if (std::optional<int> coin = ParseInt(_coinInput->text())) {
      UserData::Instance().SetCoin(*coin);
      engine::Log::Info("Add Coin");
    }
  if (_levelInput)
    if (std::optional<int> level = ParseInt(_levelInput->text()))
      if (std::optional<int> exp = ExpForLevel(*level)) {
        // The level is not set directly: the player gets the experience at which it starts.
        UserData::Instance().SetExp(*exp);
        engine::Log::Info("Add Exp");
      }
  // The range check also covers an empty list, where even value 0 has no option to read.
  if (_modeDropdown && _modeDropdown->value() >= 0 &&
      _modeDropdown->value() < static_cast<int>(_modeDropdown->options().size())) {
    const std::string& name = _modeDropdown->options()[_modeDropdown->value()].text;
    // The option text is the enum name written by Awake; a text that names no mode leaves the
    // stored one unchanged.
    if (engine::EnumFromName<GamePlayMode>(name)) DataCache::SpecialMode() = name;
  }
  // Inverted because the toggle means hide while the state means shown; with no toggle, the
  // elements are shown.
  CheatGameManager::ChangeState(_toggle ? !_toggle->isOn() : true);
  HidePopup(nullptr);
}
