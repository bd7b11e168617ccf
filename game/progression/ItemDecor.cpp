/*
 * Fills one pooled shop cell from a catalogue entry and keeps its buttons in step with what the
 * player owns and has equipped. SetData stores the entry, category and callbacks, picks the
 * picture and ends in SetStateButton, which works out the visible parts from ownership, unlock
 * type and equipped id. Clicks lead to ItemDecorManager::SetEquip, to the buy callback or to a
 * video. SetEquip fires EquipOtherItem, and the subscription made in Awake redraws the cell, so
 * the click handlers don't touch the buttons themselves.
 */
#include "game/progression/ItemDecor.h"

#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/io/Localization.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/core/SmartPool.h"
#include "game/progression/ItemDecorManager.h"

void ItemDecor::Fields(engine::FieldVisitor& v) {
  v.Field("skeletonCharacter", skeletonCharacter);
  v.Field("skeletonPet", skeletonPet);
  v.Field("maskImage", maskImage);
  v.Field("equipFrame", equipFrame);
  v.Field("imageBG", imageBG);
  v.Field("imageTable", imageTable);
  v.Field("imageDecor", imageDecor);
  v.Field("buttonFrame", buttonFrame);
  v.Field("buttonOwner", buttonOwner);
  v.Field("buttonBuy", buttonBuy);
  v.Field("buttonEquip", buttonEquip);
  v.Field("buttonChangeName", buttonChangeName);
  v.Field("iconAds", iconAds);
  v.Field("priceTag", priceTag);
  v.Field("textPrice", textPrice);
  v.Field("textOwner", textOwner);
  v.Field("textEquip", textEquip);
  v.Field("textNamePet", textNamePet);
}

// Switches the part's whole game object, not just the component; a null part is skipped, so
// callers may pass references that the template left unassigned.
void ItemDecor::Show(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

void ItemDecor::Awake() {
  engine::Ref<ItemDecor> self(this);
  engine::BindClick(buttonBuy, this, &ItemDecor::Buy);
  engine::BindClick(buttonOwner, this, &ItemDecor::Equip);
  engine::BindClick(buttonFrame, this, &ItemDecor::ClickFrame);
  if (buttonChangeName)
    buttonChangeName->onClick.Add(this, [self] {
      // The false tells the certificate callback that this is a later rename; ClickFrame passes
      // true for a pet just obtained.
      if (self && self->Owned() && self->openCert) self->openCert(self->data, false);
    });
  // The category is ignored and the cell redraws on every equip. The cell that loses its equipped
  // mark gets no click of its own, so this event is what clears it.
  ItemDecorManager::EquipOtherItem().Add(this, [self](TypeItemDecor) {
    if (self) self->SetStateButton();
  });
  // Ids are unique only within a category, so without the category test a skin with id 3 would
  // answer to the renaming of pet 3. The text is read back from the preferences, so the new name
  // must be saved before this event fires.
  ItemDecorManager::ChangeNameInCert().Add(this, [self](int id) {
    if (self && self->typeDecor == TypeItemDecor::pet && id == self->data.id && self->textNamePet)
      self->textNamePet->SetText(ItemDecorManager::GetNamePet(id, self->data.name));
  });
}

bool ItemDecor::Owned() const { return ItemDecorManager::IsOwnerItem(typeDecor, data.id); }

engine::Image* ItemDecor::CurrentPicture() const {
  if (typeDecor == TypeItemDecor::table) return imageTable.Get();
  if (typeDecor == TypeItemDecor::bg) return imageBG.Get();
  return imageDecor.Get();
}

// The entry and category are stored first because Owned() reads both. On a false return the cell
// is already despawned and its callbacks are unchanged, so the caller must not keep it.
bool ItemDecor::SetData(const ItemDecorData& item, TypeItemDecor type, BuyCallback buy, CertCallback cert) {
  data = item;
  typeDecor = type;
  if (!Owned() &&
      (item.typeUnlock == TypeUnlockItemDecor::loginreward || item.typeUnlock == TypeUnlockItemDecor::gacha)) {
    if (SmartPool* pool = SmartPool::Instance()) pool->Despawn(&gameObject());
    return false;
  }
  onBuy = std::move(buy);
  openCert = std::move(cert);
  // A cell copied from the template while the shop's intro locked its buttons keeps that lock.
  for (engine::Button* b : GetComponentsInChildren<engine::Button>(true)) b->SetInteractable(true);
  if (textPrice) textPrice->SetText(std::to_string(item.price));
  // A reused cell may still show the decoration of its last entry; the default branch below turns
  // the image on again when it is needed.
  Show(imageDecor.Get(), false);
  // The name's parent object is what gets hidden, so anything else under it goes too; only the pet
  // branch shows it again.
  engine::GameObject* nameHolder =
      textNamePet && textNamePet->transform().parent() ? &textNamePet->transform().parent()->gameObject() : nullptr;
  if (nameHolder) nameHolder->SetActive(false);
  const auto localize = [](engine::Text* text, const char* key) {
    if (text) text->SetText(engine::Localization::Localize(key));
  };
  switch (type) {
    case TypeItemDecor::pet:
      Show(skeletonPet.Get(), true);
      Show(skeletonCharacter.Get(), false);
      if (skeletonPet) {
        skeletonPet->Initialize(true);
        // An entry named "cat" loops "idle-cat", so renaming a catalogue entry needs a matching
        // animation. The player's own name for the pet is kept elsewhere and has no effect here.
        if (skeletonPet->animationState()) skeletonPet->animationState()->SetAnimation(0, "idle-" + item.name, true);
      }
      localize(textOwner.Get(), "D.adopted");
      localize(textEquip.Get(), "D.adopting");
      if (nameHolder) nameHolder->SetActive(true);
      if (textNamePet) {
        textNamePet->SetText(ItemDecorManager::GetNamePet(item.id, item.name));
      }
      if (maskImage) maskImage->SetActive(false);
      break;
    case TypeItemDecor::skin:
      Show(skeletonCharacter.Get(), true);
      Show(skeletonPet.Get(), false);
      if (skeletonCharacter) skeletonCharacter->SetSkin("skin_" + std::to_string(item.id));
      if (maskImage) maskImage->SetActive(false);
      localize(textOwner.Get(), "D.owned");
      localize(textEquip.Get(), "D.equip");
      break;
    default: {
      localize(textOwner.Get(), "D.owned");
      localize(textEquip.Get(), "D.equip");
      Show(skeletonCharacter.Get(), false);
      Show(skeletonPet.Get(), false);
      if (maskImage) maskImage->SetActive(type != TypeItemDecor::decor);
      engine::Image* picture = CurrentPicture();
      // Exactly one of the three images stays on, so a cell that last showed a table doesn't keep
      // it behind a background.
      for (engine::Image* each : {imageTable.Get(), imageDecor.Get(), imageBG.Get()}) Show(each, each == picture);
      if (picture) picture->SetSprite(item.sprite);
    }
  }
  SetStateButton();
  return true;
}

// For an unowned coin entry the buy button and price tag show; for an unowned video entry only the
// video icon does. Once owned, all of these go and the owner button appears, joined by the
// equipped mark if the stored id matches.
void ItemDecor::SetStateButton() {
  const bool owned = Owned();
  const TypeUnlockItemDecor unlock = data.typeUnlock;
  Show(buttonOwner.Get(), owned || unlock == TypeUnlockItemDecor::free);
  Show(buttonBuy.Get(), !owned && unlock != TypeUnlockItemDecor::ad);
  Show(iconAds.Get(), !owned && unlock == TypeUnlockItemDecor::ad);
  Show(priceTag.Get(), !owned && unlock == TypeUnlockItemDecor::coin);
  Show(buttonEquip.Get(), owned && ItemDecorManager::GetIdEquipCurrent(typeDecor) == data.id);
  // Reads the state set on the line above, so it must stay after it. It tests the whole parent
  // chain: under an inactive parent the frame is switched off even for the equipped item.
  if (equipFrame) equipFrame->gameObject().SetActive(buttonEquip && buttonEquip->gameObject().activeInHierarchy());
}

void ItemDecor::Buy() {
  if (onBuy) onBuy(typeDecor, data);
  ItemDecorManager::ResetPreview().Invoke(true);
}

// Ends in this cell's own SetStateButton, by way of the EquipOtherItem event.
void ItemDecor::Equip() {
  if (ItemDecorManager* catalogue = ItemDecorManager::Instance()) catalogue->SetEquip(typeDecor, data.id);
}

// An owned item is equipped, an unowned one goes to the buy callback, and an unowned video item
// asks for a video instead; without an AdsManager that last click does nothing.
void ItemDecor::ClickFrame() {
  if (Owned()) {
    Equip();
    return;
  }
  if (data.typeUnlock != TypeUnlockItemDecor::ad) {
    Buy();
    return;
  }
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  engine::Ref<ItemDecor> self(this);
  // Nothing is granted at the call itself: ownership is recorded only when the callback runs.
  // There the pet is unlocked and equipped before its certificate opens.
  ads->ShowVideo(
      [self] {
        if (!self) return;
        if (ItemDecorManager* catalogue = ItemDecorManager::Instance())
          catalogue->UnlockAndEquipItem(self->typeDecor, self->data.id);
        if (self->typeDecor == TypeItemDecor::pet && self->openCert) self->openCert(self->data, true);
      },
      "BuyDecorItem");
}
