/*
 * Rebuilds the popup's content each time it is enabled: it works out the level from the user's
 * experience, writes it, and fills the holder with one slot per decoration returned for that
 * level. With no such decorations, the unlock caption and the holder are both hidden.
 */
#include "game/cooking_live/LevelUpPanel.h"

#include "engine/core/Instantiate.h"
#include "engine/io/Localization.h"
#include "engine/ui/Image.h"
#include "game/core/DecorItemData.h"
#include "game/core/LevelUtils.h"
#include "game/core/UserData.h"
#include "game/ui/ScaleByParent.h"

void LevelUpPanel::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_holder", _holder);
  v.Field("_levelTxt", _levelTxt);
  v.Field("_newUnlockTxt", _newUnlockTxt);
  v.Field("_slotTemplate", _slotTemplate);
}

void LevelUpPanel::OnEnable() {
  Popup::OnEnable();
  const int level = LevelUtils::GetLevel(LevelUtils::UserType, UserData::Instance().GetExp());
  // Removed at once, so slots from an earlier opening do not sit beside the new ones.
  if (_holder)
    for (engine::GameObject* child : _holder->gameObject().Children()) engine::DestroyImmediate(child);
  if (_levelTxt) _levelTxt->SetText(engine::Localization::Localize("level") + " " + std::to_string(level));
  const std::vector<DecorItemSO*> items = DecorItemData::GetDecorItemsByLevel(level);
  if (_newUnlockTxt) _newUnlockTxt->gameObject().SetActive(!items.empty());
  if (!_holder) return;
  _holder->gameObject().SetActive(!items.empty());
  if (!_slotTemplate) return;
  for (DecorItemSO* item : items) {
    engine::GameObject* slot = engine::Instantiate(_slotTemplate.Get(), &_holder->gameObject());
    // Makes the copy visible even if the template is kept inactive.
    slot->SetActive(true);
    engine::GameObject* first = slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
    auto* icon = first ? first->GetComponent<engine::Image>() : nullptr;
    // The icon must be on the slot's first child; without it the slot stays as instantiated.
    if (!icon) continue;
    icon->SetSprite(item->Icon);
    icon->SetNativeSize();
    // Comes after the native size is set, since that call would overwrite a size fitted earlier.
    if (auto* fit = first->GetComponent<ScaleByParent>()) fit->Fit(kIconFit);
  }
}
