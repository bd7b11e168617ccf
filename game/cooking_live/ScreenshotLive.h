// ScreenshotLive: the photo card of the result screens, one dish group per mode ("Jelly",
// "Gelato", "Hamburger", "Seafood") and "spmk" for the supermarket.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/MukbangItemSO.h"

class ScreenshotLive : public engine::Script {
  QUIMBEL_COMPONENT(ScreenshotLive, engine::Script)
 public:
  static constexpr const char* kSupermarket = "spmk";

  engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> _attachments;

  void Fields(engine::FieldVisitor& v) override { v.Field("_attachments", _attachments); }

  // Shows the named dish group only.
  void ActiveAttachment(const std::string& key);
  // Switches the card to the supermarket group and keeps the products for its views.
  void SetupForLiveSupermarket(const std::vector<SupermarketItemSO*>& items);
  const std::vector<SupermarketItemSO*>& SupermarketItems() const { return items_; }

 private:
  std::vector<SupermarketItemSO*> items_;
};
