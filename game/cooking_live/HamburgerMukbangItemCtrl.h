// HamburgerMukbangItemCtrl: the burger on the live stream, drawn from one image per part. It is
// its own tool: a press lifts it under the finger, a release snaps it back onto the table. Four
// bites walk the bite masks (the mask's sprite gives the part left) while the buns switch to their
// bitten frames "<bun>_1" to "<bun>_4"; the fourth bite finishes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/media/Sprite.h"
#include "game/cooking_live/ItemMukbang.h"
#include "game/core/DecorItemSO.h"
#include "game/core/DecorType.h"

class HamburgerMukbangItemCtrl : public ItemMukbang {
  QUIMBEL_COMPONENT(HamburgerMukbangItemCtrl, ItemMukbang)
 public:
  static constexpr int kBites = 4;
  static constexpr const char* kCrustUpFolder = "Sprites/Items/DecorItem/Hamburger/CrustUp";
  static constexpr const char* kCrustDownFolder = "Sprites/Items/DecorItem/Hamburger/CrustDown";

  engine::OrderedMap<DecorType, engine::Ref<engine::Image>> _decorIcons;  // one image per part
  std::vector<engine::Sprite*> _stepMasks;                                // the bite mask of each stage
  engine::Ref<engine::Image> _mask;                                       // hiding it hides the burger

  void Fields(engine::FieldVisitor& v) override;

  // Draws every part (the sauce by its picture, the others by their icons), loads the buns' bitten
  // frames and shows stage 0. Always true.
  bool Init(const std::vector<DecorItemSO*>& decorItems);
  const std::vector<DecorItemSO*>& DecorItems() const { return _decorItems; }
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void HideTool() override;  // back to its rest place, still shown
  void Consume() override;
  bool CanDrag() const override;
  void ToStep(int step);
  void SetHamburgerIMG(DecorType type, engine::Sprite* sprite);  // the part's image, its size kept
  // Every sprite of the folder whose name starts with the prefix.
  static std::vector<engine::Sprite*> LoadSpritesByPrefix(const std::string& path, const std::string& namePrefix);

 private:
  engine::Image* PartImage(DecorType type) const;
  const DecorItemSO* FirstOf(DecorType type) const;
  void ShowBunFrame(DecorType type, const std::vector<engine::Sprite*>& frames, int step);

  std::vector<engine::Sprite*> _crustUpSprites;
  std::vector<engine::Sprite*> _crustDownSprites;
  std::vector<DecorItemSO*> _decorItems;
};
