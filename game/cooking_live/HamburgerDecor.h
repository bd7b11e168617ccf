// HamburgerDecor: the burger being stacked in the kitchen, one image per layer kind, and the sauce
// drawn on it by a skeleton. It keeps the chosen item of each kind in the order the kinds were
// first chosen; a kind without an image (the sauce) is only recorded.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/DecorItemSO.h"
#include "game/core/DecorType.h"

class HamburgerDecor : public engine::Script {
  QUIMBEL_COMPONENT(HamburgerDecor, engine::Script)
 public:
  engine::OrderedMap<DecorType, engine::Ref<engine::Image>> _decorSlots;
  engine::Ref<engine::SkeletonGraphic> _sauceSkeleton;

  void Fields(engine::FieldVisitor& v) override;

  engine::SkeletonGraphic* SauceSkeleton() const { return _sauceSkeleton.Get(); }
  const engine::OrderedMap<DecorType, DecorItemSO*>& DecorItems() const { return _decorItems; }

  void ClearDecor();  // forgets the items, hides the sauce and every layer
  // Records the item for its kind (a kind chosen again keeps its place) and shows its picture.
  void SetDecor(DecorItemSO* item);

 private:
  engine::OrderedMap<DecorType, DecorItemSO*> _decorItems;
};
