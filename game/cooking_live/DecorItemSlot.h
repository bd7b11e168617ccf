// DecorItemSlot: one slot of the item picker: the item's icon with its lock overlay and level,
// its price tag or video badge while not owned, and the mark of a viewer's requested item.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DecorItemSO.h"

class DecorItemSlot : public engine::Script {
  QUIMBEL_COMPONENT(DecorItemSlot, engine::Script)
 public:
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Image> _adsIcon;
  engine::Ref<engine::Image> _highlight;
  engine::Ref<engine::Text> _priceTxt;  // its parent is the price tag
  engine::Ref<engine::Text> _levelRequire;
  engine::Ref<engine::Image> _lockOverlay;
  float _defaultOffset = 0.8f;

  void Fields(engine::FieldVisitor& v) override;

  DecorItemSO* Info() const { return info_; }
  // Draws the item: its icon, then the lock and level, or the price or video badge.
  virtual bool Init(DecorItemSO* data, bool highlight);
  bool EnoughLevel() const;  // the player's level reaches the item's
  void TurnPriceTxt(bool on);
  void TurnAdsIcon(bool on);
  engine::Button* Button() const { return GetComponent<engine::Button>(); }

 private:
  DecorItemSO* info_ = nullptr;
};
