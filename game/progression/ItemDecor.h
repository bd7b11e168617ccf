// ItemDecor: one cell of the decor shop's list: the item's picture (a character skin, a pet or a
// sprite), its price or video mark, and the buttons of its state (equip, buy, equipped mark).
// Cells are pooled; each keeps listening to equips and pet renames while pooled.
#pragma once

#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/ModelSelector.h"
#include "game/core/TypeItemDecor.h"
#include "game/progression/ItemDecorData.h"

class ItemDecor : public engine::Script {
  QUIMBEL_COMPONENT(ItemDecor, engine::Script)
 public:
  using BuyCallback = std::function<void(TypeItemDecor, const ItemDecorData&)>;
  using CertCallback = std::function<void(const ItemDecorData&, bool)>;

  engine::Ref<ModelSelector> skeletonCharacter;
  engine::Ref<engine::SkeletonGraphic> skeletonPet;
  engine::Ref<engine::GameObject> maskImage;
  engine::Ref<engine::Image> equipFrame;
  engine::Ref<engine::Image> imageBG;
  engine::Ref<engine::Image> imageTable;
  engine::Ref<engine::Image> imageDecor;
  engine::Ref<engine::Button> buttonFrame;
  engine::Ref<engine::Button> buttonOwner;
  engine::Ref<engine::Button> buttonBuy;
  engine::Ref<engine::Button> buttonEquip;
  engine::Ref<engine::Button> buttonChangeName;
  engine::Ref<engine::Image> iconAds;
  engine::Ref<engine::Image> priceTag;
  engine::Ref<engine::Text> textPrice;
  engine::Ref<engine::Text> textOwner;
  engine::Ref<engine::Text> textEquip;
  engine::Ref<engine::Text> textNamePet;
  ItemDecorData data;
  TypeItemDecor typeDecor = TypeItemDecor::skin;
  BuyCallback onBuy;
  CertCallback openCert;

  void Fields(engine::FieldVisitor& v) override;

  // False (the cell back in the pool) for an unowned login or gacha item.
  bool SetData(const ItemDecorData& item, TypeItemDecor type, BuyCallback buy, CertCallback cert);
  void SetStateButton();
  void Buy();
  void Equip();
  void ClickFrame();
  bool Owned() const;

 protected:
  void Awake() override;

 private:
  engine::Image* CurrentPicture() const;
  static void Show(engine::Component* c, bool on);
};
