// DecorItemSelectionLayout: the strip of item slots from which a make step picks a cooking item.
// A tap selects a usable item, buys a coin item, unlocks a video item or names the level a locked
// item needs. A pending viewer request puts its item of the list's kind first, marked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "game/cooking_live/DecorItemSlot.h"
#include "game/core/DecorItemSO.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/MarkObject.h"

class DecorItemSelectionLayout : public engine::Script {
  QUIMBEL_COMPONENT(DecorItemSelectionLayout, engine::Script)
 public:
  engine::Ref<DecorItemSlot> _decorItemPrefab;  // the slot template
  engine::Ref<engine::Transform> _holder;
  engine::Ref<MarkObject> _markObj;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<CoinBarCtrl> _coinBar;

  void Fields(engine::FieldVisitor& v) override;

  MarkObject* MarkObj() const { return _markObj.Get(); }
  // Fills the strip; a default goes through the rules of a tap, purchase included. Always true.
  bool SetItems(const std::vector<DecorItemSO*>& decorItems, std::function<void(DecorItemSO*)> callOnSelect,
                DecorItemSO* defaultSelect);
  // Hides the mark, scrolls back to the start and forgets the selection.
  void ResetLayout();
  // Every slot made so far, in creation order (active or not).
  const std::vector<engine::Ref<DecorItemSlot>>& Slots() const { return _slots; }
  DecorItemSlot* CurrentSlot() const { return _curSelect.Get(); }
  // The reason passed to a rewarded video that unlocks an item of that kind.
  static std::string GetRewardFor(DecorType type);

 private:
  DecorItemSlot* GetSlot();
  void PreSelectItem(DecorItemSlot* slot);
  void SelectItem(DecorItemSlot* slot);
  bool BuyWithCoins(DecorItemSlot* slot);
  void UnlockByVideo(DecorItemSlot* slot);

  engine::Ref<DecorItemSlot> _curSelect;
  std::vector<engine::Ref<DecorItemSlot>> _slots;
  std::function<void(DecorItemSO*)> _callOnSelect;
};
