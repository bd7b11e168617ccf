/*
 * Turns a reward string into one visible picture. SetRewardIcon hides everything, reads a purely
 * numeric string as coins, and has RewardUtils split any other string into a type and an id. The
 * type picks the skeleton or image to switch on, and the item catalogue supplies the pet's name or
 * the sprite.
 */
#include "game/progression/RewardIcon.h"

#include <charconv>

#include "engine/core/EnumNames.h"
#include "game/core/RewardUtils.h"
#include "game/core/SpineUtils.h"
#include "game/progression/ItemDecorManager.h"

void RewardIcon::Fields(engine::FieldVisitor& v) {
  v.Field("_characterSkel", _characterSkel);
  v.Field("_petSkel", _petSkel);
  v.Field("_coinIcon", _coinIcon);
  v.Field("_decorIcon", _decorIcon);
  v.Field("_bgIcon", _bgIcon);
  v.Field("_tableIcon", _tableIcon);
  v.Field("_coinText", _coinText);
  v.Field("_frameObj", _frameObj);
}

void RewardIcon::DisableAllIcons() {
  for (auto* s : {_characterSkel.Get(), _petSkel.Get()})
    if (s) s->gameObject().SetActive(false);
  for (auto* i : {_coinIcon.Get(), _decorIcon.Get(), _bgIcon.Get(), _tableIcon.Get()})
    if (i) i->gameObject().SetActive(false);
  if (_frameObj) _frameObj->SetActive(false);
}

engine::Image* RewardIcon::GetShowImage(TypeItemDecor type) const {
  switch (type) {
    case TypeItemDecor::bg: return _bgIcon.Get();
    case TypeItemDecor::table: return _tableIcon.Get();
    case TypeItemDecor::decor: return _decorIcon.Get();
    default: return nullptr;
  }
}

void RewardIcon::SetRewardIcon(const std::string& reward) {
  DisableAllIcons();
  int coins = 0;
  // from_chars does not throw, and the check on end demands that the whole text was used: "250"
  // shows 250 coins, while "12a" stops after 12 and is treated as an item.
  auto [end, ec] = std::from_chars(reward.data(), reward.data() + reward.size(), coins);
  if (ec == std::errc() && end == reward.data() + reward.size()) {
    if (_coinIcon) _coinIcon->gameObject().SetActive(true);
    if (_coinText) _coinText->SetText(std::to_string(coins));
    return;
  }
  const auto [type, id] = RewardUtils::GetItemInfoFromReward(reward);
  ItemDecorManager* catalogue = ItemDecorManager::Instance();
  if (type == TypeItemDecor::skin) {
    if (!_characterSkel) return;
    _characterSkel->gameObject().SetActive(true);
    // The skin name is built from the enum's own text, an underscore and the id, so changing that
    // text would break the match with the skeleton.
    SpineUtils::SetSkins(_characterSkel.Get(), {std::string(engine::EnumToName(type)) + "_" + std::to_string(id)});
  } else if (type == TypeItemDecor::pet) {
    if (!_petSkel || !catalogue) return;
    _petSkel->gameObject().SetActive(true);
    // A pet without a catalogue entry is still shown, but no animation is set for it.
    const ItemDecorData* pet = catalogue->GetItemDecorData(type, id);
    if (pet && _petSkel->animationState()) _petSkel->animationState()->SetAnimation(0, "idle-" + pet->name, true);
  } else if (engine::Image* image = GetShowImage(type)) {
    if (_frameObj) _frameObj->SetActive(true);
    image->gameObject().SetActive(true);
    if (catalogue) image->SetSprite(catalogue->GetSpriteOfItem(type, id));
  }
}
