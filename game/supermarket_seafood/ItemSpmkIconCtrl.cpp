/*
 * Shows a product through one of two views that are never left on together, because ActiveIcon
 * hides both before it turns one on. A null product leaves both hidden and still returns true.
 */
#include "game/supermarket_seafood/ItemSpmkIconCtrl.h"

#include "engine/core/GameObject.h"
#include "game/core/SpineUtils.h"

void ItemSpmkIconCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_IconImg", m_IconImg);
  v.Field("_BlindboxShelf", m_BlindboxShelf);
  v.Field("_BlindboxSkel", m_BlindboxSkel);
}

bool ItemSpmkIconCtrl::ActiveIcon(SupermarketItemSO* itemSo) {
  DisableIcon();
  if (!itemSo) return true;
  // The empty test keeps a product without a shelf name out of the blind-box branch even when
  // m_BlindboxShelf is empty too.
  if (itemSo->ShelfName.empty() || itemSo->ShelfName != m_BlindboxShelf) {
    if (m_IconImg) {
      m_IconImg->gameObject().SetActive(true);
      m_IconImg->SetSprite(itemSo->GetIcon());
      m_IconImg->SetNativeSize();
    }
    return true;
  }
  if (m_BlindboxSkel) {
    m_BlindboxSkel->gameObject().SetActive(true);
    std::string skin;
    itemSo->m_Prams.TryGetValue(kSkinParam, skin);
    // The skeleton has to be initialized before a skin can be set on it.
    if (!m_BlindboxSkel->IsValid()) m_BlindboxSkel->Initialize(false);
    SpineUtils::SetSkins(m_BlindboxSkel.Get(), {skin});
  }
  return true;
}

void ItemSpmkIconCtrl::DisableIcon() {
  if (m_IconImg) m_IconImg->gameObject().SetActive(false);
  if (m_BlindboxSkel) m_BlindboxSkel->gameObject().SetActive(false);
}

bool ItemSpmkIconCtrl::IsActive() const {
  return (m_IconImg && m_IconImg->gameObject().activeSelf()) ||
         (m_BlindboxSkel && m_BlindboxSkel->gameObject().activeSelf());
}
