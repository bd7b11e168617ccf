/*
 * Fills a strip with pooled item slots and turns a tap into a selection, a coin purchase or a
 * rewarded video. SetItems hides the old slots, puts the requested item first and initialises a
 * slot per item; taps and the default selection both enter PreSelectItem, which leads to
 * SelectItem once the item is usable. Slots are only deactivated here, not destroyed, so the
 * active flag doubles as the in-use mark.
 */
#include "game/cooking_live/DecorItemSelectionLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/DataCache.h"
#include "game/core/UserData.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/UIManager.h"

void DecorItemSelectionLayout::Fields(engine::FieldVisitor& v) {
  v.Field("_decorItemPrefab", _decorItemPrefab);
  v.Field("_holder", _holder);
  v.Field("_markObj", _markObj);
  v.Field("_scrollRect", _scrollRect);
  v.Field("_coinBar", _coinBar);
}

void DecorItemSelectionLayout::ResetLayout() {
  if (_markObj) _markObj->gameObject().SetActive(false);
  if (_scrollRect && _scrollRect->content()) _scrollRect->content()->SetAnchoredPosition({0, 0});
  // PreSelectItem ignores the current slot, so clearing it lets the same reused slot be selected
  // again after a refill.
  _curSelect = nullptr;
}

bool DecorItemSelectionLayout::SetItems(const std::vector<DecorItemSO*>& decorItems,
                                        std::function<void(DecorItemSO*)> callOnSelect, DecorItemSO* defaultSelect) {
  // GetSlot hands out inactive slots, so the old ones must be hidden before the fill loop or the
  // strip would keep growing.
  for (const auto& slot : _slots)
    if (slot) slot->gameObject().SetActive(false);
  ResetLayout();
  _callOnSelect = std::move(callOnSelect);

  std::vector<DecorItemSO*> items = decorItems;
  const ViewerRequest& request = DataCache::RequestInfo();
  DecorItemSO* target = nullptr;
  if (!request.Items.empty()) {
    if (items.empty() || !items[0]) {
      engine::Log::Error("DecorItemSelectionLayout on '{}' was given no items while a viewer request is pending",
                         path());
      return true;
    }
    // The first item stands for the kind of the whole list, and the first requested item of that
    // kind wins.
    for (DecorItemSO* wanted : request.Items)
      if (wanted && wanted->ItemType == items[0]->ItemType) {
        target = wanted;
        break;
      }
  }
  auto isTarget = [target](const DecorItemSO* item) { return target && item && item->name() == target->name(); };
  // The requested item moves to the front and the others keep their order: A, B, C with C
  // requested becomes C, A, B. If no name matches, nothing moves and no slot is highlighted.
  if (target) std::stable_partition(items.begin(), items.end(), isTarget);

  for (DecorItemSO* item : items) {
    DecorItemSlot* slot = GetSlot();
    if (!slot) break;
    // Activation also claims the slot: left inactive, it would be returned again by the next
    // GetSlot call.
    slot->gameObject().SetActive(true);
    slot->Init(item, isTarget(item));
  }
  if (defaultSelect) {
    for (const auto& slot : _slots)
      if (slot && slot->gameObject().activeSelf() && slot->Info() == defaultSelect) {
        PreSelectItem(slot.Get());
        break;
      }
  }
  return true;
}

DecorItemSlot* DecorItemSelectionLayout::GetSlot() {
  for (const auto& slot : _slots)
    if (slot && !slot->gameObject().activeSelf()) return slot.Get();
  if (!_decorItemPrefab) {
    engine::Log::Error("DecorItemSelectionLayout on '{}' has no slot template", path());
    return nullptr;
  }
  engine::GameObject* parent = _holder ? &_holder->gameObject() : &gameObject();
  DecorItemSlot* slot = engine::Instantiate(_decorItemPrefab.Get(), parent);
  if (!slot) return nullptr;
  if (engine::Button* button = slot->Button()) {
    engine::Ref<DecorItemSelectionLayout> self(this);
    engine::Ref<DecorItemSlot> ref(slot);
    // Wired once, at creation; a reused slot keeps this handler, and the tap reads whatever item
    // the slot holds then.
    button->onClick.Add(slot, [self, ref] {
      if (self && ref) self->PreSelectItem(ref.Get());
    });
  }
  _slots.emplace_back(slot);
  return slot;
}

void DecorItemSelectionLayout::PreSelectItem(DecorItemSlot* slot) {
  if (!slot || slot == _curSelect.Get()) return;
  DecorItemSO* item = slot->Info();
  if (!item) return;
  // The level comes before ownership and price, so a locked item cannot be bought, unlocked or
  // selected.
  if (!slot->EnoughLevel()) {
    if (UIManager* ui = UIManager::Instance())
      if (NotifyCtrl* notify = ui->Notify())
        notify->Show("This item unlocks at level " + std::to_string(item->LevelRequire) + ".");
    return;
  }
  const bool owned = UserData::Instance().IsOwnedItem(item->name());
  if (item->UnlockType == UnlockType::Coin && !owned) {
    if (BuyWithCoins(slot)) SelectItem(slot);
    return;
  }
  if (item->UnlockType == UnlockType::Ads && !owned) {
    UnlockByVideo(slot);
    return;
  }
  SelectItem(slot);
}

bool DecorItemSelectionLayout::BuyWithCoins(DecorItemSlot* slot) {
  DecorItemSO& item = *slot->Info();
  // The coins must be taken before anything is granted; on failure the false result keeps
  // PreSelectItem from selecting the item.
  if (!UserData::Instance().TakeCoin(item.Price)) {
    if (UIManager* ui = UIManager::Instance())
      if (auto* popup = ui->NotEnoughMoney()) popup->ShowPopup(nullptr);
    return false;
  }
  engine::Log::Info("buy item");
  if (ZelmarLog* log = ZelmarLog::Instance())
    log->ZResourceLog(ZelmarLog::FlowType::Sink, "decor." + item.name(), "coin", item.name(), item.Price,
                      AdsManager::LEVEL());
  if (_coinBar) _coinBar->AddCoin(-item.Price, 0);
  // Init is not run again after a purchase, so the tag is hidden by hand.
  slot->TurnPriceTxt(false);
  UserData::Instance().AddItem(item.name());
  FirebaseTrackingEvent::LogSpendVirtualCurrency("coin", item.Price, item.name());
  return true;
}

void DecorItemSelectionLayout::UnlockByVideo(DecorItemSlot* slot) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  engine::Ref<DecorItemSelectionLayout> self(this);
  engine::Ref<DecorItemSlot> ref(slot);
  ads->ShowVideo(
      [self, ref] {
        // Runs when the video reports back, so both references are checked again; if only the
        // layout is gone, the item is still added but not selected.
        if (!ref || !ref->Info()) return;
        UserData::Instance().AddItem(ref->Info()->name());
        engine::Log::Info("ads to buy item");
        ref->TurnAdsIcon(false);
        if (self) self->SelectItem(ref.Get());
      },
      GetRewardFor(slot->Info()->ItemType));
}

void DecorItemSelectionLayout::SelectItem(DecorItemSlot* slot) {
  // The callback runs before _curSelect changes, so inside it CurrentSlot() still gives the
  // previous slot.
  if (_callOnSelect) _callOnSelect(slot->Info());
  if (_markObj) {
    _markObj->gameObject().SetActive(true);
    _markObj->transform().SetParent(&slot->transform());
  }
  _curSelect = slot;
}

std::string DecorItemSelectionLayout::GetRewardFor(DecorType type) {
  switch (type) {
    case DecorType::Jellywater: return "BuyJellyWater";
    case DecorType::Topping1: return "BuyTopping1";
    case DecorType::Topping2: return "BuyTopping2";
    default: return "BuyMold";
  }
}
