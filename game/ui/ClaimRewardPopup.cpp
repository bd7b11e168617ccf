/*
 * Turns a reward text into one visible display inside a reusable dialog. ShowPanel clears the
 * previous display, then finishes at once for coins, coupon and heart, or shows the decor category
 * and leaves its content to a coroutine. _addCoin carries the amount from ShowPanel to the claim
 * button, whose handler closes the dialog before the coins fly.
 */
#include "game/ui/ClaimRewardPopup.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/UIManager.h"

namespace {
// Switches the component's whole object, not just the component. Null is ignored, so displays that
// are not assigned are skipped.
void SetShown(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
void SetShown(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The word must not be empty, since an empty match would never move the search on. Text that joins
// up across a removed piece is not searched again from its start.
std::string RemoveAll(std::string text, std::string_view word) {
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at)) text.erase(at, word.size());
  return text;
}
}  // namespace

void ClaimRewardPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_petSkel", _petSkel);
  v.Field("_modelSelector", _modelSelector);
  v.Field("_coinReward", _coinReward);
  v.Field("_couponReward", _couponReward);
  v.Field("_heartReward", _heartReward);
  v.Field("_claimBtn", _claimBtn);
  v.Field("_decor", _decor);
  v.Field("_table", _table);
  v.Field("_bg", _bg);
  v.Field("_frame", _frame);
}

void ClaimRewardPopup::Awake() {
  Popup::Awake();
  if (_claimBtn) _claimBtn->onClick.Add(this, [this] { OnClaim(); });
}

void ClaimRewardPopup::ShowPanel(const std::string& item) {
  Popup::ShowPopup(nullptr);
  HideDisplays();
  // Reset for every reward, or claiming a heart after coins would fly the earlier amount again.
  _addCoin = 0;

  int coin = 0;
  // Numbers are tried first: "250" shows 250 and stores it for the claim, and no catalogue lookup
  // follows.
  if (Qo::Utils::TryParseInt(item, coin)) {
    SetShown(_coinReward.Get(), true);
    if (engine::Text* amount = _coinReward ? _coinReward->GetComponentInChildren<engine::Text>(true) : nullptr)
      amount->SetText(std::to_string(coin));
    _addCoin = coin;
    return;
  }
  if (item == "coupon") {
    SetShown(_couponReward.Get(), true);
    return;
  }
  if (item == "heart") {
    SetShown(_heartReward.Get(), true);
    return;
  }
  ShowCategory(ItemDecorManager::GetItemDecorType(item));
  StartCoroutine(FillDecor(this, item));
}

void ClaimRewardPopup::HideDisplays() {
  SetShown(_petSkel.Get(), false);
  SetShown(_modelSelector.Get(), false);
  SetShown(_decor.Get(), false);
  SetShown(_table.Get(), false);
  SetShown(_bg.Get(), false);
  SetShown(_frame.Get(), false);
  SetShown(_coinReward.Get(), false);
  SetShown(_heartReward.Get(), false);
  SetShown(_couponReward.Get(), false);
}

// Skins and pets return early because they have no frame; the other categories break out of the
// switch to reach the frame line.
void ClaimRewardPopup::ShowCategory(TypeItemDecor type) {
  switch (type) {
    case TypeItemDecor::skin: SetShown(_modelSelector.Get(), true); return;
    case TypeItemDecor::pet: SetShown(_petSkel.Get(), true); return;
    case TypeItemDecor::bg: SetShown(_bg.Get(), true); break;
    case TypeItemDecor::table:
      SetShown(_table.Get(), true);
      if (_table) _table->SetEnabled(true);
      break;
    case TypeItemDecor::decor: SetShown(_decor.Get(), true); break;
  }
  SetShown(_frame.Get(), true);
}

// The item is taken by value because the routine outlives ShowPanel's call, and a reference could
// dangle after the wait.
engine::Routine ClaimRewardPopup::FillDecor(ClaimRewardPopup* self, std::string item) {
  co_await engine::WaitForEndOfFrame{};
  self->Fill(ItemDecorManager::GetItemDecorType(item), item);
}

void ClaimRewardPopup::Fill(TypeItemDecor type, const std::string& item) {
  if (type == TypeItemDecor::skin) {
    // Skins need no catalogue entry: "skin12" is cut to "12" and selects "skin_12".
    if (_modelSelector) _modelSelector->SetSkin("skin_" + RemoveAll(item, "skin"));
    return;
  }
  ItemDecorManager* catalogue = ItemDecorManager::Instance();
  const ItemDecorData* data = catalogue ? catalogue->GetItemByName(item) : nullptr;
  if (!data) {
    // The category's display stays as it is; tables and decorations show no stale picture.
    engine::Log::Error("ClaimRewardPopup: the decor catalogue has no item '{}'", item);
    if (type == TypeItemDecor::table && _table) _table->SetSprite(nullptr);
    if (type == TypeItemDecor::decor && _decor) _decor->SetSprite(nullptr);
    return;
  }
  switch (type) {
    case TypeItemDecor::pet:
      if (_petSkel && _petSkel->animationState()) {
        // A missing animation is reported as an exception; catching it here leaves the dialog open
        // and usable.
        try {
          _petSkel->animationState()->SetAnimation(0, "idle-" + data->name, true);
        } catch (const std::invalid_argument& e) {
          engine::Log::Error("ClaimRewardPopup: pet '{}' has no idle animation: {}", data->name, e.what());
        }
      }
      break;
    case TypeItemDecor::table:
      if (_table) _table->SetSprite(data->sprite);
      break;
    case TypeItemDecor::decor:
      if (_decor) _decor->SetSprite(data->sprite);
      break;
    case TypeItemDecor::bg:  // the background image keeps its own picture
    case TypeItemDecor::skin: break;
  }
}

// The flight waits for the popup's hide callback. Amounts of 0 or less, which include every reward
// other than coins, close the dialog without a flight.
void ClaimRewardPopup::OnClaim() {
  engine::Ref<ClaimRewardPopup> self(this);
  HidePopup([self] {
    if (self && self->_addCoin > 0) self->FlyCoins(self->_addCoin);
  });
}

void ClaimRewardPopup::FlyCoins(int coin) {
  CoinBarCtrl* bar = CoinBarCtrl::GetActiveCoinBar();
  UIManager* ui = UIManager::Instance();
  ClaimCoinCtrl* coins = ui ? ui->CoinAnim() : nullptr;
  // FlyToBar dereferences the bar's icon, and the coin display supplies the start point, so all of
  // them are checked before the flight.
  if (!bar || !bar->CoinIcon() || !coins || !_coinReward) {
    engine::Log::Warning("ClaimRewardPopup: no coin bar or flying coins on screen; {} coins not flown", coin);
    return;
  }
  coins->FlyToBar(_coinReward->transform().position(), *bar, coin, true);
}
