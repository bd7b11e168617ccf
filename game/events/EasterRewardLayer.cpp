/*
 * Announces a won egg: it switches the overlay on, puts the egg's name into the translated text,
 * plays a sound and dresses the skeleton in the egg's skin. Text, sound and picture do not depend
 * on each other, so an unset one is left out without stopping the rest.
 */
#include "game/events/EasterRewardLayer.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "game/core/AudioManager.h"
#include "game/core/GameSoundSO.h"
#include "game/core/SpineUtils.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"

void EasterRewardLayer::Fields(engine::FieldVisitor& v) {
  v.Field("_eggSkeleton", _eggSkeleton);
  v.Field("_toHatchingBtn", _toHatchingBtn);
  v.Field("_hatchingTxt", _hatchingTxt);
}

void EasterRewardLayer::Awake() {
  if (_toHatchingBtn)
    _toHatchingBtn->onClick.Add(this, [] {
      if (UIManager* ui = UIManager::Instance()) ui->ShowHatchingPanel();
    });
}

std::string EasterRewardLayer::DisplayName(const std::string& eggName) {
  std::string name = eggName.find("egg") != std::string::npos ? std::string("Normal") : eggName;
  // "gold" becomes "Gold"; the empty test guards name[0], and the unsigned char cast keeps
  // std::toupper defined for any byte.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

void EasterRewardLayer::ShowLayer(const std::string& eggName) {
  gameObject().SetActive(true);
  if (_hatchingTxt) {
    std::string text = engine::Localization::Localize(EARNED_KEY);
    const std::string placeholder = "<eggName>";
    const std::string shown = DisplayName(eggName);
    // Replaces every placeholder and resumes after the inserted name, so inserted text is not
    // searched again. In "A <eggName>!" the match is at 2; with "Gold" the search goes on from 6.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + shown.size()))
      text.replace(at, placeholder.size(), shown);
    _hatchingTxt->SetText(text);
  }
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (game && game->GameSound() && audio)
    if (const engine::AudioClip* clip = game->GameSound()->GetSound(BLING_SOUND)) audio->PlaySoundEffect(clip);
  if (_eggSkeleton) {
    if (!_eggSkeleton->IsValid()) _eggSkeleton->Initialize(false);
    // The skin takes the raw eggName, not the display name: "egg2" is shown as "Normal" but still
    // picks its own skin.
    SpineUtils::SetSkins(_eggSkeleton.Get(), {eggName});
  }
}
