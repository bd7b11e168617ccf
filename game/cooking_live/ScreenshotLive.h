// ScreenshotLive: the photo card of the result screens, built from live pieces: the dish group of
// the mode ("Jelly", "Gelato", "Hamburger", "Seafood", "spmk" for the supermarket) with fresh,
// unbitten items, and the character frozen in one frame of its "surprise" animation, taken again
// at every enable.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/GelatoMukbang.h"
#include "game/cooking_live/HamburgerMukbangItemCtrl.h"
#include "game/cooking_live/JellyMukbang.h"
#include "game/cooking_live/ModelSelector.h"
#include "game/core/DecorItemSO.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/SupermarketItemMukbang.h"

class ScreenshotLive : public engine::Script {
  QUIMBEL_COMPONENT(ScreenshotLive, engine::Script)
 public:
  static constexpr const char* kSupermarket = "spmk";
  static constexpr const char* kPose = "surprise";
  static constexpr float kPoseTime = 0.5f;

  engine::Ref<ModelSelector> _modelSelector;
  engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> _attachments;
  std::vector<engine::Ref<JellyMukbang>> _jellyMukbangs;
  std::vector<engine::Ref<GelatoMukbang>> _gelatoMukbangs;
  std::vector<engine::Ref<HamburgerMukbangItemCtrl>> _hamburgerMukbangs;
  std::vector<engine::Ref<SupermarketItemMukbang>> _supermarketItemMukbangs;  // one per product slot

  void Fields(engine::FieldVisitor& v) override;

  // Shows the named dish group only.
  void ActiveAttachment(const std::string& key);
  void SetupForLiveJelly(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems);
  // The "Gelato" or "Hamburger" group with each of its items shown afresh, unbitten.
  void SetupForGelato(const std::vector<DecorItemSO*>& items);
  void SetupForHamburger(const std::vector<DecorItemSO*>& items);
  // Switches the card to the supermarket group and shows the products in its views, fresh.
  void SetupForLiveSupermarket(const std::vector<SupermarketItemSO*>& items);
  const std::vector<SupermarketItemSO*>& SupermarketItems() const { return items_; }

 protected:
  void OnEnable() override;

 private:
  static engine::Routine FreezePose(ScreenshotLive* self);
  std::vector<SupermarketItemSO*> items_;
};
