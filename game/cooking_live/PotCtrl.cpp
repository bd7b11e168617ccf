/*
 * The first volume reported for a type other than _current makes that type current and shows its
 * icon at StartPos; later calls for it move the icon with the volume. Enabling the pot hides the
 * icons again.
 */
#include "game/cooking_live/PotCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void PotCtrl::Fields(engine::FieldVisitor& v) { v.Field("_ingredients", _ingredients); }

void PotCtrl::OnEnable() {
  for (auto& [type, pot] : _ingredients)
    if (pot.Icon) pot.Icon->gameObject().SetActive(false);
  _current = IngredientType::Water;
}

IngredPot* PotCtrl::Pot(IngredientType type) {
  for (auto& [t, pot] : _ingredients)
    if (t == type) return &pot;
  return nullptr;
}

void PotCtrl::SetIngredSprite(IngredientType type, engine::Sprite* sprite) {
  if (IngredPot* pot = Pot(type); pot && pot->Icon) pot->Icon->SetSprite(sprite);
}

void PotCtrl::SetIngredientVolume(IngredientType type, float volume) {
  IngredPot* pot = Pot(type);
  auto* rect = pot && pot->Icon ? dynamic_cast<engine::RectTransform*>(&pot->Icon->transform()) : nullptr;
  if (type == _current) {
    // The volume scales the height directly: with StartPos 200, a volume of 0.25 puts the icon at
    // 50, and 0 puts it at 0.
    if (rect) rect->SetAnchoredPosition({0, pot->StartPos * volume});
    return;
  }
  _current = type;
  if (!rect) return;
  pot->Icon->gameObject().SetActive(true);
  rect->SetAnchoredPosition({0, pot->StartPos});
}
