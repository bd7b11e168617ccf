// DecorCtrl: a jelly dish drawn from its cooking items, one image layer per kind (plate, toppings)
// plus the jelly picture of the mold and jelly water; one item per kind, a later one replacing it.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/DecorItemSO.h"
#include "game/core/DecorType.h"
#include "game/core/MukbangItemSO.h"

class DecorCtrl : public engine::Script {
  QUIMBEL_COMPONENT(DecorCtrl, engine::Script)
 public:
  static constexpr const char* kNoSprinkles = "blink0";

  engine::OrderedMap<DecorType, engine::Ref<engine::Image>> _slots;
  engine::Ref<engine::Image> _mukbangItemIcon;
  MukbangItemSO* Item = nullptr;  // the dish given to Init

  void Fields(engine::FieldVisitor& v) override;

  engine::Image* MukbangItemIcon() const { return _mukbangItemIcon.Get(); }
  std::vector<DecorItemSO*> DecorItems() const { return decorItems_.Values(); }

  virtual bool Init(MukbangItemSO* item, const std::vector<DecorItemSO*>* decorItems);
  virtual void Clear();  // forgets the items without redrawing
  bool SetDecorItems(const std::vector<DecorItemSO*>& items);
  void AddDecor(DecorItemSO* item);
  void RemoveDecor(DecorItemSO* item);
  engine::Image* GetSlot(DecorType type) const;
  void SetMukbangIcon(engine::Sprite* icon);  // hidden without a sprite, else at native size
  void ReloadItem();

 private:
  static void Show(engine::Image* image, engine::Sprite* sprite);
  engine::OrderedMap<DecorType, DecorItemSO*> decorItems_;
};
