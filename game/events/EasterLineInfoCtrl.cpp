/*
 * Fills one line from an egg asset: the caption from its rank, the picture from its asset name and
 * an icon per reward entry. The default egg shows a plain object; any other egg shows the skeleton
 * in the skin named after the asset. Unset references are skipped, so a partly wired line still
 * shows the rest.
 */
#include "game/events/EasterLineInfoCtrl.h"

#include <algorithm>
#include <cctype>

#include "engine/core/EnumNames.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EasterEggSO.h"
#include "game/core/SpineUtils.h"
#include "game/events/EasterIconCtrl.h"

void EasterLineInfoCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_eggSkeletonIcon", _eggSkeletonIcon);
  v.Field("_normalEggIcon", _normalEggIcon);
  v.Field("_easterIconPrefab", _easterIconPrefab);
  v.Field("_eggNameTxt", _eggNameTxt);
  v.Field("_rewardHolder", _rewardHolder);
}

bool EasterLineInfoCtrl::Init(EasterEggSO* so) {
  _easterEgg = so;
  if (!so) return true;
  if (_eggNameTxt) _eggNameTxt->SetText(std::string(engine::EnumToName(so->Rank)));
  const bool normal = so->name() == EasterEggSO::DEFAULT_EGG;
  if (_normalEggIcon) _normalEggIcon->SetActive(normal);
  if (_eggSkeletonIcon) {
    _eggSkeletonIcon->gameObject().SetActive(!normal);
    if (!normal) {
      std::string skin = so->name();
      // Skins go by the lower-case asset name, so "Gold" asks for "gold". Taking unsigned char
      // keeps std::tolower defined for bytes above 127.
      std::transform(skin.begin(), skin.end(), skin.begin(), [](unsigned char c) { return std::tolower(c); });
      if (!_eggSkeletonIcon->IsValid()) _eggSkeletonIcon->Initialize(false);
      SpineUtils::SetSkins(_eggSkeletonIcon.Get(), {skin});
    }
  }
  engine::GameObject* holder =
      _rewardHolder && _rewardHolder->content() ? &_rewardHolder->content()->gameObject() : nullptr;
  if (!_easterIconPrefab || !holder) return true;
  for (const RateRewardItem& item : so->Rewards) {
    // Only an entry's first reward is pictured, and front() on an empty list would be undefined.
    if (item.Rewards.empty()) continue;
    EasterIconCtrl* icon = engine::Instantiate(_easterIconPrefab.Get(), holder);
    icon->gameObject().SetActive(true);
    icon->SetRewardIcon(item.Rewards.front());
  }
  return true;
}
