// SpriteSet: the sprites a rich text's inline tags name ("<sprite name=NAME>"), listed by asset
// path in a JSON asset; a sprite is known by its asset name (case-insensitive) and loaded at its
// first lookup. A name the set lacks, or a listed sprite that cannot be loaded, is logged once.
//   {"sprites": ["Sprites/Emoji/emoji_0", "Sprites/Emoji/emoji_1"]}
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"

namespace engine {

class Sprite;

class SpriteSet : public Asset {
 public:
  // The listed sprite of that name; nullptr when the set has none.
  Sprite* Find(std::string_view name);
  const std::vector<std::string>& paths() const { return paths_; }
  void SetPaths(std::vector<std::string> paths);

 private:
  std::vector<std::string> paths_;
  std::unordered_map<std::string, std::string> byName_;  // folded name -> asset path
  std::unordered_map<std::string, Sprite*> loaded_;      // folded name -> sprite (null: failed)
  std::unordered_set<std::string> reported_;             // unknown names already logged
};

void from_json(const nlohmann::json& j, SpriteSet& set);

}  // namespace engine
