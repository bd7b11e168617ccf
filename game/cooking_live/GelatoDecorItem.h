// GelatoDecorItem: a gelato drawn from its items: the cup's two images, one image per scoop and
// the topping's images, each list set in the scene by kind. With _enableAll off the scoop and
// topping images keep the visibility the scene gave them (a stage of a gelato being eaten).
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/DecorItemSO.h"
#include "game/core/DecorType.h"

class GelatoDecorItem : public engine::Script {
  QUIMBEL_COMPONENT(GelatoDecorItem, engine::Script)
 public:
  static constexpr const char* kToppingFolder = "Sprites/Items/DecorItem/GelatoTopping/";

  engine::OrderedMap<DecorType, std::vector<engine::Ref<engine::Image>>> _decorSlots;
  bool _enableAll = true;

  void Fields(engine::FieldVisitor& v) override;

  void ResetItem();  // every image without a sprite and hidden
  // Image 0 shows the cup's picture, image 1 its icon; all shown at native size.
  void ShowCup(DecorItemSO* item);
  // The scoop's icon in scoop image [index].
  void ShowIcecream(DecorItemSO* item, int index);
  // Topping image i shows the numbered sprite "<name>_<i + 1>" of the topping folder.
  void ShowTopping(DecorItemSO* item);

 private:
  std::vector<engine::Ref<engine::Image>>* SlotsOf(const DecorItemSO* item);
  static void Show(engine::Image* image, engine::Sprite* sprite, bool visible);
};
