/*
 * Presents one decor item for sale and carries out the purchase. ActivePopup keeps a copy of the
 * item and sets up the view for its type; Buy later works from that copy. Payment comes first,
 * then the unlock, the logging, the coin bar and, for a pet, the certificate. Both buttons close
 * the dialog through the HidePopup override, which also takes down the ad.
 */
#include "game/progression/ConfirmBuyPopup.h"

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/io/Localization.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/UserData.h"
#include "game/progression/CertPopup.h"
#include "game/progression/DirectPopup.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/DefineValue.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/UIManager.h"

namespace {
std::string Capitalized(std::string name) {
  // Only a to z are changed, so a name that starts with a multi-byte UTF-8 character keeps its
  // bytes; "cat" becomes "Cat".
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
}  // namespace

void ConfirmBuyPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("buttonX", buttonX);
  v.Field("textQuestion", textQuestion);
  v.Field("buttonBuy", buttonBuy);
  v.Field("coinBar", coinBar);
  v.Field("textPrice", textPrice);
  v.Field("skeletonCharacter", skeletonCharacter);
  v.Field("skeletonPet", skeletonPet);
  v.Field("imageBG", imageBG);
  v.Field("imageTable", imageTable);
  v.Field("imageDecor", imageDecor);
  v.Field("mask", mask);
  v.Field("itemFrame", itemFrame);
  v.Field("certPopup", certPopup);
  v.Field("_contentByMrecs", _contentByMrecs);
}

void ConfirmBuyPopup::Awake() {
  Popup::Awake();
  engine::BindClick(buttonX, this, &ConfirmBuyPopup::HidePopup, nullptr);
  engine::BindClick(buttonBuy, this, &ConfirmBuyPopup::Buy);
}

// With the pattern "Buy<name_item>", a pet "cat" gives "Buy", a space, a line break and "Cat ?"; a
// skin "witch" ends in "Witch Mimi?" instead.
std::string ConfirmBuyPopup::Question(const std::string& pattern, TypeItemDecor type, const std::string& name) {
  const std::string item =
      " \r\n" + Capitalized(name) + (type == TypeItemDecor::skin ? std::string(" ") + kStreamerName + "?" : " ?");
  std::string text = pattern;
  const std::string mark = "<name_item>";
  // Only the first mark is replaced, and a pattern without one comes back unchanged, so the
  // question then lacks the item's name.
  if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), item);
  return text;
}

void ConfirmBuyPopup::ActivePopup(TypeItemDecor type, const ItemDecorData& item) {
  typeDecor = type;
  // Kept for Buy, which runs on a later click and must charge for and grant the item shown here.
  data = item;
  DirectPopup::Activate(*this);
  MrecLayout::ShowAd(_contentByMrecs);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(transform().AsRectTransform());
  if (textPrice) textPrice->SetText(std::to_string(item.price));
  // The pet and skin cases leave the frame and the decor picture alone, so whatever an earlier
  // item switched on is cleared here first.
  if (itemFrame) itemFrame->SetActive(false);
  Show(imageDecor.Get(), false);
  switch (type) {
    case TypeItemDecor::pet:
      Show(skeletonPet.Get(), true);
      Show(skeletonCharacter.Get(), false);
      if (skeletonPet && skeletonPet->animationState())
        skeletonPet->animationState()->SetAnimation(0, "idle-" + item.name, true);
      if (textQuestion) textQuestion->SetText(Question(engine::Localization::Localize("D.purchase"), type, item.name));
      break;
    case TypeItemDecor::skin:
      Show(skeletonCharacter.Get(), true);
      Show(skeletonPet.Get(), false);
      // The skin's name is built from the item's id: id 3 selects "skin_3".
      if (skeletonCharacter) skeletonCharacter->SetSkin("skin_" + std::to_string(item.id));
      if (mask) mask->SetActive(false);
      if (textQuestion) textQuestion->SetText(Question(engine::Localization::Localize("D.purchase"), type, item.name));
      break;
    default: {
      if (textQuestion) textQuestion->SetText(engine::Localization::Localize("C.ask"));
      // Tables and backgrounds are shown with the frame and the mask; a decor item has neither.
      if (itemFrame) itemFrame->SetActive(type != TypeItemDecor::decor);
      Show(skeletonCharacter.Get(), false);
      Show(skeletonPet.Get(), false);
      if (mask) mask->SetActive(type != TypeItemDecor::decor);
      engine::Image* picture = type == TypeItemDecor::table ? imageTable.Get()
                               : type == TypeItemDecor::bg  ? imageBG.Get()
                                                            : imageDecor.Get();
      // Exactly the picture for this type stays on, so one left from an earlier item cannot show
      // beside it.
      for (engine::Image* each : {imageTable.Get(), imageDecor.Get(), imageBG.Get()}) Show(each, each == picture);
      if (picture) picture->SetSprite(item.sprite);
    }
  }
}

void ConfirmBuyPopup::Buy() {
  // A refused payment returns before the unlock and the logs, and leaves this dialog open behind
  // the money notice.
  if (!UserData::Instance().TakeCoin(data.price)) {
    if (NotEnoughMoneyPopup* notEnough = UIManager::Instance()->NotEnoughMoney()) notEnough->ShowPopup(nullptr);
    return;
  }
  if (ItemDecorManager* catalogue = ItemDecorManager::Instance()) catalogue->UnlockAndEquipItem(typeDecor, data.id);
  const std::string itemId = ItemDecorManager::GetItemId(typeDecor, data.id);
  if (ZelmarLog* zelmar = ZelmarLog::Instance())
    zelmar->ZResourceLog(ZelmarLog::FlowType::Sink, "decor." + itemId, DefineValue::Currency, itemId, data.price,
                         AdsManager::LEVEL());
  FirebaseTrackingEvent::LogSpendVirtualCurrency(DefineValue::Currency, data.price, itemId);
  // The player was already charged by TakeCoin; the bar receives the same amount as a negative
  // change, so a price of 500 passes -500.
  if (coinBar) coinBar->AddCoin(-data.price, 0.7f);
  // The certificate copies the item, so this dialog can close or be reused without affecting it.
  // The flag marks a first certificate, which records the adoption date.
  if (typeDecor == TypeItemDecor::pet && certPopup) certPopup->ActivePopup(data, true);
  HidePopup(nullptr);
}

void ConfirmBuyPopup::HidePopup(std::function<void()> callbackOnComplete) {
  // The callback is moved into the closure because the base may finish hiding after this method
  // returns. On completion the caller's callback runs first, if there is one, and then the ad is
  // hidden.
  Popup::HidePopup([cb = std::move(callbackOnComplete)] {
    if (cb) cb();
    MrecLayout::HideAd();
  });
}
