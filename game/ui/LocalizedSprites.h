// LocalizedSprites: a sprite per language, keyed by the language's enumeration name
// ("English", "Vietnamese"), and the lookup the localized image components share.
#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/media/Sprite.h"

namespace engine {
class Image;
}

using LocalizedSprites = engine::OrderedMap<std::string, engine::Sprite*>;

namespace localized {
// The current language's name when it is a language of the enumeration; empty (error logged) otherwise.
std::string CurrentLanguage(const std::string& owner);
// Shows the sprite at its native size; false when the dictionary lacks the language.
bool Apply(engine::Image* image, const LocalizedSprites& sprites, const std::string& language);
}  // namespace localized
