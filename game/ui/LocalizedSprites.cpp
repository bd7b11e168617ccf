/*
 * Checks the current language name and puts the matching sprite on an image. CurrentLanguage's
 * empty result can go straight to Apply, which rejects it.
 */
#include "game/ui/LocalizedSprites.h"

#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "engine/io/SystemLanguage.h"
#include "engine/ui/Image.h"

namespace localized {

std::string CurrentLanguage(const std::string& owner) {
  const std::string& name = engine::Localization::CurrentLanguage();
  if (engine::LanguageFromName(name)) return name;
  engine::Log::Error("{}: '{}' is not a language.", owner, name);
  return {};
}

bool Apply(engine::Image* image, const LocalizedSprites& sprites, const std::string& language) {
  engine::Sprite* sprite = nullptr;
  // Every failure returns before the image is touched, so it keeps its old sprite.
  if (!image || language.empty() || !sprites.TryGetValue(language, sprite)) return false;
  image->SetSprite(sprite);
  image->SetNativeSize();
  return true;
}

}  // namespace localized
