/*
 * Turns a drawn product into the boxed one this slot holds. Init finds the product in the
 * catalogue by name, copies it, gives the copy a random skin and dresses the model from that same
 * parameter.
 */
#include "game/supermarket_seafood/BlindboxSlotShelf.h"

#include "engine/core/Log.h"
#include "game/core/RandomUtils.h"
#include "game/core/SpineUtils.h"
#include "game/core/SupermarketItemData.h"

void BlindboxSlotShelf::Fields(engine::FieldVisitor& v) {
  SlotShelfCtrl::Fields(v);
  v.Field("_blindboxModel", _blindboxModel);
  v.Field("_blindboxSkins", _blindboxSkins);
}

// The box's visibility and the pick flag change together, so a hidden box never reports itself as
// pickable through this setter.
void BlindboxSlotShelf::SetCanPick(bool value) {
  if (_blindboxModel) _blindboxModel->gameObject().SetActive(value);
  canPick_ = value;
}

engine::GameObject* BlindboxSlotShelf::GetFirstView() const {
  return _blindboxModel ? &_blindboxModel->gameObject() : nullptr;
}

// Returns false with the slot unchanged for a null or uncatalogued product. The skin goes on the
// copy, so the catalogue entry keeps its own parameters.
bool BlindboxSlotShelf::Init(SupermarketItemSO* itemSo) {
  SupermarketItemSO* catalogued = itemSo ? SupermarketItemData::GetItem(itemSo->name()) : nullptr;
  if (!catalogued) return false;
  SupermarketItemSO* copy = SupermarketItemData::Copy(*catalogued);
  if (_blindboxSkins.empty()) {
    engine::Log::Error("BlindboxSlotShelf on '{}': no box skins", gameObject().path());
  } else {
    copy->AddPram(SupermarketItemSO::SkinParam, RandomUtils::Random(_blindboxSkins));
  }
  _itemSO = copy;
  if (_blindboxModel) {
    if (!_blindboxModel->IsValid()) _blindboxModel->Initialize(false);
    SpineUtils::SetSkins(_blindboxModel.Get(), {copy->GetParam(SupermarketItemSO::SkinParam)});
  }
  gameObject().SetName(copy->name());
  return true;
}
