// JellyMukbang: the jelly dish on the live stream. The jelly body is the icon, shown frame by
// frame as it is eaten (the whole dish first); the plate, the first topping (gone from the second
// bite) and the sprinkles are layer images. Its spoon rests on the dish between bites.
#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/cooking_live/ItemMukbang.h"
#include "game/core/DecorItemSO.h"
#include "game/core/DecorType.h"
#include "game/core/MukbangItemSO.h"

class JellyMukbang : public ItemMukbang {
  QUIMBEL_COMPONENT(JellyMukbang, ItemMukbang)
 public:
  static constexpr const char* kNoSprinkles = "blink0";

  engine::OrderedMap<DecorType, engine::Ref<engine::Image>> _slots;
  MukbangItemSO* Item = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  // The dish whole and uneaten with its cooking items; a dish without frames logs an error and
  // is finished at the first bite.
  bool Init(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems);
  bool SetDecorItems(const std::vector<DecorItemSO*>& items);
  void AddDecor(DecorItemSO* item);  // replaces an item of the same kind
  std::vector<DecorItemSO*> DecorItems() const { return _decorItems.Values(); }
  DecorItemSO* DecorOf(DecorType type) const;

  EmotionType GetEmotion() const override { return Item ? Item->Emotion : EmotionType::None; }
  void ShowTool() override;
  void HideTool() override;
  void Consume() override;
  void NextToStep(int step);
  void SetIconAtStep(int step);
  void ReloadItem();

 private:
  int StepCount() const { return Item ? static_cast<int>(Item->Steps.size()) : 0; }
  engine::OrderedMap<DecorType, DecorItemSO*> _decorItems;
};
