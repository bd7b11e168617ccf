// ConfirmBuyPopup: the decor shop's purchase dialog, opened by activating it: the item's
// picture, the question and the price, with a medium-rectangle ad while it is open. Buying takes
// the coins (or opens the not-enough-money dialog and stays), grants and equips the item, and
// for a pet opens its first certificate.
#pragma once

#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/ModelSelector.h"
#include "game/core/TypeItemDecor.h"
#include "game/progression/ItemDecorData.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/MrecLayout.h"
#include "game/ui/Popup.h"

class CertPopup;

class ConfirmBuyPopup : public Popup {
  QUIMBEL_COMPONENT(ConfirmBuyPopup, Popup)
 public:
  static constexpr const char* kStreamerName = "Mimi";  // the character named in the skin question

  engine::Ref<engine::Button> buttonX;
  engine::Ref<engine::Text> textQuestion;
  engine::Ref<engine::Button> buttonBuy;
  engine::Ref<CoinBarCtrl> coinBar;
  engine::Ref<engine::Text> textPrice;
  engine::Ref<ModelSelector> skeletonCharacter;
  engine::Ref<engine::SkeletonGraphic> skeletonPet;
  engine::Ref<engine::Image> imageBG;
  engine::Ref<engine::Image> imageTable;
  engine::Ref<engine::Image> imageDecor;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<engine::GameObject> itemFrame;
  engine::Ref<::CertPopup> certPopup;
  ItemDecorData data;
  TypeItemDecor typeDecor = TypeItemDecor::skin;
  MrecLayout::Parts _contentByMrecs;

  void Fields(engine::FieldVisitor& v) override;

  void ActivePopup(TypeItemDecor type, const ItemDecorData& item);
  void Buy();
  void HidePopup(std::function<void()> callbackOnComplete) override;
  // "<name_item>" of "D.purchase": a line break, the name with its first letter upper-cased, and
  // for a skin the character's name.
  static std::string Question(const std::string& pattern, TypeItemDecor type, const std::string& name);

 protected:
  void Awake() override;
};
