/*
 * A press on the play button requests a video, and its callback runs Pick, which draws a stocked
 * slot from the list, copies its item into the carrier slot and publishes that carrier. The
 * carrier is hidden whenever the machine is enabled and stays hidden until a draw succeeds.
 */
#include "game/events/PinetreeLucky.h"

#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/RandomUtils.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/UIManager.h"

void PinetreeLucky::Fields(engine::FieldVisitor& v) {
  v.Field("_playBtn", _playBtn);
  v.Field("_attachmentPoint", _attachmentPoint);
  v.Field("_item", _item);
  v.Field("_items", _items);
  v.Field("_basketCtrl", _basketCtrl);
}

void PinetreeLucky::Awake() {
  engine::BindClick(_playBtn, this, &PinetreeLucky::OnPressPlay);
  if (_items.empty()) engine::Log::Error("PinetreeLucky on '{}' has no products to draw", path());
}

void PinetreeLucky::OnEnable() {
  if (_item) _item->gameObject().SetActive(false);
  if (_playBtn) _playBtn->SetInteractable(true);
}

void PinetreeLucky::OnPressPlay() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // The callback may run after this object is gone, so it holds a reference and tests it before
  // drawing.
  engine::Ref<PinetreeLucky> self(this);
  ads->ShowVideo(
      [self] {
        if (self) self->Pick();
      },
      kVideoPlacement);
}

void PinetreeLucky::Pick() {
  if (_basketCtrl && _basketCtrl->IsFull()) {
    if (UIManager* ui = UIManager::Instance())
      if (NotifyCtrl* toast = ui->Notify()) toast->Show(engine::Localization::Localize(SupermarketPanel::CartFullKey));
    return;
  }
  std::vector<engine::Ref<SlotShelfCtrl>> products;
  // Empty references and slots without an item are left out first, so the draw can't land on a
  // slot with nothing to copy.
  for (const auto& slot : _items)
    if (slot && slot->Item()) products.push_back(slot);
  if (products.empty() || !_item) {
    engine::Log::Error("PinetreeLucky on '{}': no product to draw", path());
    return;
  }
  engine::Ref<SlotShelfCtrl> drawn = RandomUtils::Random(products);
  SlotShelfCtrl* carrier = _item.Get();
  carrier->gameObject().SetActive(true);
  carrier->Init(drawn->Item());
  carrier->transform().SetLocalPosition({0, 0, 0});
  // Published last, when the carrier is already active, filled and centred on its parent for
  // whoever receives it.
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnPickItem, carrier);
}
