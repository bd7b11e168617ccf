// PinetreeLucky: the Christmas shop's pine-tree machine. After a rewarded video it draws one of
// its products at random into its carrier slot and publishes "OnPickItem" with that slot, which
// the shop takes like a product picked from a shelf; a full basket refuses it with a toast.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/supermarket_seafood/BasketCtrl.h"
#include "game/supermarket_seafood/ShelfCtrl.h"
#include "game/supermarket_seafood/SlotShelfCtrl.h"

class PinetreeLucky : public ShelfCtrl {
  QUIMBEL_COMPONENT(PinetreeLucky, ShelfCtrl)
 public:
  static constexpr const char* kVideoPlacement = "noel-pinetree";

  engine::Ref<engine::Button> _playBtn;
  engine::Ref<engine::GameObject> _attachmentPoint;  // not read
  engine::Ref<SlotShelfCtrl> _item;                  // shows the drawn product
  std::vector<engine::Ref<SlotShelfCtrl>> _items;    // the products it can draw
  engine::Ref<BasketCtrl> _basketCtrl;

  void Fields(engine::FieldVisitor& v) override;

  void Pick();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnPressPlay();
};
