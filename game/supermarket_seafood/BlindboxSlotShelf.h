// BlindboxSlotShelf: the slot the blind-box machine drops its box into. It holds its own copy of
// the drawn prize with a random box look ("skin"), shows the closed box instead of pictures, and
// cannot be tapped on the shelf.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/SlotShelfCtrl.h"

class BlindboxSlotShelf : public SlotShelfCtrl {
  QUIMBEL_COMPONENT(BlindboxSlotShelf, SlotShelfCtrl)
 public:
  engine::Ref<engine::SkeletonGraphic> _blindboxModel;
  std::vector<std::string> _blindboxSkins;

  void Fields(engine::FieldVisitor& v) override;

  bool CanPick() const override { return canPick_; }
  void SetCanPick(bool value) override;
  bool Init(SupermarketItemSO* itemSo) override;
  engine::GameObject* GetFirstView() const override;

 protected:
  void Awake() override {}
};
