/*
 * Displays one reward as an icon. SetRewardIcon stores the reward text, hides everything and then
 * shows the matching part: the lock, a currency object or, through ShowItem, a skin, a pet or a
 * framed picture. The stored text lets OnEnable repeat the choice later.
 */
#include "game/events/EasterIconCtrl.h"

#include "engine/core/Log.h"
#include "game/core/RewardUtils.h"
#include "game/core/SpineUtils.h"
#include "game/core/UserData.h"
#include "game/progression/ItemDecorManager.h"

namespace {
void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
template <class C>
void Show(const engine::Ref<C>& component, bool shown) {
  // For a component the whole game object is switched, not just the component; an unassigned one
  // is skipped.
  if (component) component->gameObject().SetActive(shown);
}
}  // namespace

void EasterIconCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_characterSkel", _characterSkel);
  v.Field("_petSkel", _petSkel);
  v.Field("_decorIcon", _decorIcon);
  v.Field("_bgIcon", _bgIcon);
  v.Field("_tableIcon", _tableIcon);
  v.Field("_frameObj", _frameObj);
  v.Field("_coin", _coin);
  v.Field("_heart", _heart);
  v.Field("_coupon", _coupon);
  v.Field("_lock", _lock);
  v.Field("_lockNotKnown", _lockNotKnown);
}

void EasterIconCtrl::OnEnable() {
  // Showing the reward again also repeats the ownership test, so an item unlocked while the icon
  // was disabled loses its lock.
  if (!_reward.empty()) SetRewardIcon(_reward);
}

bool EasterIconCtrl::IsOwnedItem(const std::string& reward) {
  // Currencies count as owned here, so they are never hidden behind the lock.
  if (reward.find(RewardUtils::COIN) != std::string::npos || reward == RewardUtils::HEART ||
      reward == RewardUtils::COUPON)
    return true;
  return UserData::Instance().IsOwnedItem(reward);
}

engine::Image* EasterIconCtrl::GetShowImage(TypeItemDecor type) const {
  switch (type) {
    case TypeItemDecor::bg: return _bgIcon.Get();
    case TypeItemDecor::table: return _tableIcon.Get();
    case TypeItemDecor::decor: return _decorIcon.Get();
    default: return nullptr;
  }
}

void EasterIconCtrl::DisableAllIcons() {
  Show(_characterSkel, false);
  Show(_petSkel, false);
  Show(_decorIcon, false);
  Show(_bgIcon, false);
  Show(_tableIcon, false);
  Show(_frameObj.Get(), false);
  Show(_coin.Get(), false);
  Show(_heart.Get(), false);
  Show(_coupon.Get(), false);
  Show(_lock.Get(), false);
}

void EasterIconCtrl::SetRewardIcon(const std::string& reward) {
  _reward = reward;
  DisableAllIcons();
  // The lock comes first: with _lockNotKnown set, an item not yet owned shows the lock and nothing
  // of itself.
  if (_lockNotKnown && !IsOwnedItem(reward)) {
    Show(_lock.Get(), true);
  } else if (reward == RewardUtils::HEART) {
    Show(_heart.Get(), true);
  } else if (reward == RewardUtils::COUPON) {
    Show(_coupon.Get(), true);
  } else if (reward.find(RewardUtils::COIN) != std::string::npos) {
    Show(_coin.Get(), true);
  } else {
    ShowItem(reward);
  }
}

void EasterIconCtrl::ShowItem(const std::string& reward) {
  auto [type, id] = RewardUtils::GetItemInfoFromReward(reward);
  ItemDecorManager* decor = ItemDecorManager::Instance();
  try {
    if (type == TypeItemDecor::skin) {
      if (!_characterSkel) return;
      Show(_characterSkel, true);
      // The skeleton is initialized before its skin is set, as it may not have been built yet.
      if (!_characterSkel->IsValid()) _characterSkel->Initialize(false);
      SpineUtils::SetSkins(_characterSkel.Get(), {std::string(ToString(type)) + "_" + std::to_string(id)});
    } else if (type == TypeItemDecor::pet) {
      const ItemDecorData* data = decor ? decor->GetItemDecorData(type, id) : nullptr;
      // The animation name is built from the item's data, so without data the pet stays hidden. A
      // pet named "cat" would play "idle-cat".
      if (!_petSkel || !data) return;
      Show(_petSkel, true);
      if (!_petSkel->IsValid()) _petSkel->Initialize(false);
      _petSkel->animationState()->SetAnimation(0, "idle-" + data->name, true);
    } else if (engine::Image* image = GetShowImage(type)) {
      // The frame belongs to backgrounds, tables and decor; skins and pets appear without it.
      Show(_frameObj.Get(), true);
      Show(&image->gameObject(), true);
      image->SetSprite(decor ? decor->GetSpriteOfItem(type, id) : nullptr);
    }
  } catch (const std::exception& e) {
    // The exception stops here, so one bad reward does not break the caller. Parts shown before it
    // was thrown stay visible.
    engine::Log::Error("EasterIconCtrl on '{}': the reward '{}' cannot be shown: {}", path(), reward, e.what());
  }
}
