// SlotBasket: one place of the basket. Free while its view is hidden; a product flies in from a
// shelf picture and, when taken out, flies up and fades while the place stays occupied.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/ItemSpmkIconCtrl.h"

class SlotBasket : public engine::Script {
  QUIMBEL_COMPONENT(SlotBasket, engine::Script)
 public:
  engine::Ref<ItemSpmkIconCtrl> _spmkIconCtrl;  // the product's view in this place
  float _timeMove = 0.5f;
  engine::Ease _moveEase = engine::Ease::OutQuad;
  float _timeFly = 0.4f;
  engine::Vector3 _flyHigh{0, 250, 0};
  engine::Ease _fadeEase = engine::Ease::InExpo;
  SupermarketItemSO* Item = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  // The view is shown, from the moment a product flies in until a flight out ends.
  bool IsOccupied() const;
  // Takes the product at once and flies its view from `from` to the place; onDone on landing.
  void SetItem(SupermarketItemSO* item, engine::GameObject* from, std::function<void()> onDone);
  // Lets the product go at once; the view flies up, fades and hides, freeing the place.
  void TakeOut();
  // Empties the place at once, flights cut short without their ends.
  void ClearSlot();

 private:
  engine::GameObject* View() const;
  void SetViewAlpha(float alpha);
};
