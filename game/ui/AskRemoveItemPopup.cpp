/*
 * Fills the icon row with the items in question and reports the player's choice through
 * _confirmAction, which each Show replaces.
 */
#include "game/ui/AskRemoveItemPopup.h"

#include <algorithm>

void AskRemoveItemPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_icons", _icons);
  v.Field("_confirmBtn", _confirmBtn);
  v.Field("_contentByMrecs", _contentByMrecs);
}

void AskRemoveItemPopup::Awake() {
  Popup::Awake();
  engine::Ref<AskRemoveItemPopup> self(this);
  if (_confirmBtn) {
    _confirmBtn->onClick.Add(this, [self] {
      if (!self) return;
      if (self->_confirmAction) self->_confirmAction(true);
      self->HidePopup(nullptr);
    });
  }
  // Only answers here; the closing is done by the handler that Popup::Awake adds.
  if (HideBtn())
    HideBtn()->onClick.Add(this, [self] {
      if (self && self->_confirmAction) self->_confirmAction(false);
    });
}

void AskRemoveItemPopup::Show(const std::vector<SupermarketItemSO*>& items, std::function<void(bool)> result) {
  // Clears every icon first, or a shorter list would leave items of the previous question visible.
  for (const auto& icon : _icons)
    if (icon) icon->DisableIcon();
  _confirmAction = std::move(result);
  // Capped by the smaller count: 5 items with 3 icons show the first 3, and the rest go unshown.
  std::size_t shown = std::min(items.size(), _icons.size());
  for (std::size_t i = 0; i < shown; ++i)
    if (_icons[i]) _icons[i]->ActiveIcon(items[i]);
  MrecLayout::ShowAd(_contentByMrecs);
  Popup::ShowPopup(nullptr);
}

void AskRemoveItemPopup::HidePopup(std::function<void()> callbackOnComplete) {
  Popup::HidePopup([callbackOnComplete] {
    if (callbackOnComplete) callbackOnComplete();
    MrecLayout::HideAd();
  });
}
