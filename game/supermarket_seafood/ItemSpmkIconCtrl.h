// ItemSpmkIconCtrl: a product in a small view: its icon, or a closed blind box (a skeleton with
// the product's "skin" parameter) for products of the blind-box shelf.
#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/core/MukbangItemSO.h"

class ItemSpmkIconCtrl : public engine::Script {
  QUIMBEL_COMPONENT(ItemSpmkIconCtrl, engine::Script)
 public:
  static constexpr const char* kSkinParam = SupermarketItemSO::SkinParam;

  engine::Ref<engine::Image> m_IconImg;
  std::string m_BlindboxShelf;
  engine::Ref<engine::SkeletonGraphic> m_BlindboxSkel;

  void Fields(engine::FieldVisitor& v) override;

  // Hides both views, then shows the blind box or the icon at native size; true.
  virtual bool ActiveIcon(SupermarketItemSO* itemSo);
  void DisableIcon();     // hides both views
  bool IsActive() const;  // either view is shown
};
