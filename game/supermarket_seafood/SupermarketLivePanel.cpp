/*
 * Runs one live stream, from laying out the bought products to the end panel. ShowPanel fills the
 * views and sets _countItem; each view reports back through onDone when its product is eaten.
 * OnDone then settles that product's price and payout and counts down, and the last one grants
 * experience and, after a delay, leads to Finish. The coin bar is a display that runs apart from
 * the profile's balance: it is charged for everything at the start, while the profile is charged
 * product by product.
 */
#include "game/supermarket_seafood/SupermarketLivePanel.h"

#include <algorithm>
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Localization.h"
#include "engine/media/ScreenCapture.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/AudioManager.h"
#include "game/core/DataByLevel.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/SpineUtils.h"
#include "game/core/SupermarketItemData.h"
#include "game/core/UserData.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/DefineValue.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"

namespace {
// A missing product or icon counts as area 0, so it sorts behind every product with a visible
// icon.
float IconArea(const SupermarketItemSO* item) {
  engine::Sprite* icon = item ? item->GetIcon() : nullptr;
  return icon ? icon->size.x * icon->size.y : 0.0f;
}
using Flow = Zelmar::ZelmarAnalytics::FlowType;
void ShowMissionNotices() {
  if (UIManager* ui = UIManager::Instance())
    if (MissionNotifyCtrl* notices = ui->Get<MissionNotifyCtrl>()) notices->ShowMissionComplete();
}
}  // namespace

void SupermarketLivePanel::Fields(engine::FieldVisitor& v) {
  v.Field("_virtualCommentCtrl", _virtualCommentCtrl);
  v.Field("_chatFrame", _chatFrame);
  v.Field("_inputField", _inputField);
  v.Field("_phoneBtn", _phoneBtn);
  v.Field("_delayToNext", _delayToNext);
  v.Field("_flash", _flash);
  v.Field("_itemMukbangs", _itemMukbangs);
  v.Field("_alphaTweenAnim", _alphaTweenAnim);
  v.Field("_top", _top);
  v.Field("_viewerTxt", _viewerTxt);
  v.Field("_virtualViewer", _virtualViewer);
  v.Field("_liveTxt", _liveTxt);
  v.Field("_character", _character);
  v.Field("_showCoinPos", _showCoinPos);
  v.Field("_coinBarCtrl", _coinBarCtrl);
}

void SupermarketLivePanel::Awake() {
  engine::Ref<SupermarketLivePanel> self(this);
  engine::BindClick(_phoneBtn, this, &SupermarketLivePanel::OnPhoto);
  for (auto& view : _itemMukbangs) {
    if (!view) continue;
    // The callback holds a Ref and checks it, so a view that finishes after the panel is gone does
    // nothing.
    view->onDone = [self](ItemMukbang* item) {
      if (self) self->OnDone(item);
    };
  }
  if (_itemMukbangs.empty()) engine::Log::Error("SupermarketLivePanel on '{}' has no product views", path());
  std::vector<UIAnim*> anims = GetComponentsInChildren<UIAnim>(true);
  _animCtrl = std::make_unique<UIAnimCtrl>(anims);
  if (_inputField)
    _inputField->onSubmit.Add(this, [self](const std::string& text) {
      if (self) self->OnChat(text);
    });
}

void SupermarketLivePanel::Start() {
  RefreshLiveText();
  engine::Ref<SupermarketLivePanel> self(this);
  // The text is built from a localized string, so it must be built again when the language
  // changes.
  engine::Localization::LanguageChanged().Add(this, [self] {
    if (self) self->RefreshLiveText();
  });
}

void SupermarketLivePanel::OnEnable() {
  if (_virtualCommentCtrl) _virtualCommentCtrl->StartComment();
  // Enabling wipes the previous stream. The panel must therefore be active before ShowPanel, or
  // this would hide the views that ShowPanel has just filled.
  for (auto& view : _itemMukbangs)
    if (view) view->gameObject().SetActive(false);
  _consumeItems.clear();
  if (_top) _top->gameObject().SetActive(false);
}

// Splits at the first colon and drops it: "Live: now" gives "Live" and " now", with the space
// kept. Without a colon the whole text is the first part and the second is empty. kLiveFormat must
// contain both "(1)" and "(2)", since replace throws when find has found nothing.
std::string SupermarketLivePanel::LiveText(const std::string& localized) {
  const size_t colon = localized.find(':');
  const std::string first = localized.substr(0, colon);
  const std::string second = colon == std::string::npos ? std::string() : localized.substr(colon + 1);
  std::string text = kLiveFormat;
  text.replace(text.find("(1)"), 3, first);
  text.replace(text.find("(2)"), 3, second);
  return text;
}

void SupermarketLivePanel::RefreshLiveText() {
  if (_liveTxt) _liveTxt->SetText(LiveText(engine::Localization::Localize(kLiveKey)));
}

void SupermarketLivePanel::OnChat(const std::string& text) {
  if (text.empty()) return;
  if (_virtualCommentCtrl) {
    Comment comment;
    comment.Content = text;
    comment.FrameCmt = _chatFrame;
    comment.IsUser = true;
    _virtualCommentCtrl->AddCmt(comment);
  }
  if (_inputField) _inputField->SetTextWithoutNotify("");
}

void SupermarketLivePanel::OnPhoto() {
  AudioManager* audio = AudioManager::Instance();
  GameManager* game = GameManager::Instance();
  if (audio && game && game->GameSound())
    if (const engine::AudioClip* photo = game->GameSound()->GetSound("photo")) audio->PlaySoundEffect(photo);
  if (audio) audio->Vibration(VEK::ImpactFeedbackStyle::Rigid);
  if (_flash) {
    // Stopped and cleared first, so a second photo in quick succession starts the flash afresh.
    _flash->Stop();
    _flash->Clear();
    _flash->Play();
  }
}

void SupermarketLivePanel::ShowIntro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  if (_animCtrl) _animCtrl->PlayIntro(nullptr);
  // The wait follows the alpha tween's length, not the end of PlayIntro; without that tween it is
  // 0. The caller's callback runs before the top bar appears.
  const float duration = _alphaTweenAnim ? _alphaTweenAnim->Duration() : 0.0f;
  engine::Ref<SupermarketLivePanel> self(this);
  engine::Tweens::DelayedCall(
      duration,
      [self, cb = std::move(onCompleted)] {
        if (cb) cb();
        if (self && self->_top) {
          self->_top->gameObject().SetActive(true);
          self->_top->ShowIntro(nullptr);
        }
      },
      &gameObject());
}

void SupermarketLivePanel::ShowOuttro(std::function<void()> onCompleted) {
  engine::Ref<SupermarketLivePanel> self(this);
  // The callback runs while the panel is still active; only then is it switched off. Without an
  // animation controller both happen at once.
  auto done = [self, cb = std::move(onCompleted)] {
    if (cb) cb();
    if (self) self->gameObject().SetActive(false);
  };
  if (_animCtrl) {
    _animCtrl->PlayOutro(std::move(done));
  } else {
    done();
  }
}

// Works on a copy, largest icon first: 100 by 100 comes before 50 by 80. The stable sort keeps
// products of equal area in the order given.
std::vector<SupermarketItemSO*> SupermarketLivePanel::SortByIconArea(const std::vector<SupermarketItemSO*>& items) {
  std::vector<SupermarketItemSO*> sorted = items;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const SupermarketItemSO* a, const SupermarketItemSO* b) { return IconArea(a) > IconArea(b); });
  return sorted;
}

void SupermarketLivePanel::ShowPanel(const std::vector<SupermarketItemSO*>& items) {
  // The caller's order is kept for the completion notice and the end panel; the sorted copy serves
  // the views and the start notice.
  _items = items;
  const std::vector<SupermarketItemSO*> sorted = SortByIconArea(items);
  for (const SupermarketItemSO* item : sorted) {
    if (item && item->ContainsPram(SupermarketItemSO::ItemCombParam)) {
      FirebaseTrackingEvent::LogEvent1Param("buy-combo", "combo-name",
                                            item->GetParam(SupermarketItemSO::ItemCombParam));
      // One combo event per stream: only the first product in sorted order that carries the
      // parameter is logged.
      break;
    }
  }
  // Only products with a view can be eaten; a stream never waits for one that has none.
  size_t shown = 0;
  // Product and view are paired by index, so an empty entry on either side leaves its partner
  // unused. Five products and three views give a count of 3.
  for (size_t i = 0; i < sorted.size() && i < _itemMukbangs.size(); ++i) {
    if (!_itemMukbangs[i] || !sorted[i]) continue;
    _itemMukbangs[i]->Init(sorted[i]);
    ++shown;
  }
  if (shown < sorted.size())
    engine::Log::Error("SupermarketLivePanel on '{}': {} products but only {} can be laid out", path(), sorted.size(),
                       shown);
  // The count covers only products laid out, because only those can report back through onDone.
  _countItem = static_cast<int>(shown);
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnSpmkStartLive, std::any(sorted));
  int total = 0;
  for (const SupermarketItemSO* item : items)
    if (item) total += item->GetPrice();
  // Shows the balance as if everything were already paid, though TakeCoin runs later in OnDone.
  // With 500 coins and products at 100 and 50 the bar reads 350 while the profile still holds 500.
  if (_coinBarCtrl) _coinBarCtrl->SetCoinTxt(UserData::Instance().GetCoin() - total);
  StartCoroutine(RecordFrame(this));
}

engine::Routine SupermarketLivePanel::RecordFrame(SupermarketLivePanel* self) {
  co_await engine::WaitForSeconds{kRecordDelay};
  // The skeleton is updated by hand with no time added, so that its current pose is applied before
  // the picture is taken.
  if (self->_character) SpineUtils::UpdateImmediate(self->_character->Skeleton(), 0);
  // The capture waits for the end of the frame, when drawing is finished.
  co_await engine::WaitForEndOfFrame{};
  self->_screenshot = engine::ScreenCapture::CaptureScreenshotAsTexture();
}

// Three kinds of product pay one fixed amount whatever their price; without reward data they fall
// back to the price plus bonus.
int SupermarketLivePanel::Payout(const SupermarketItemSO& item, const GameRewardDataSO* reward) {
  const bool fixed = SupermarketItemData::IsLuckyDessertItem(item) || SupermarketItemData::IsPinetreeItem(item) ||
                     SupermarketItemData::IsItemBlindBox(item);
  if (fixed && reward) return reward->CoinLuckyDessert;
  return BonusPayout(item);
}

int SupermarketLivePanel::BonusPayout(const SupermarketItemSO& item) {
  const int price = item.GetPrice();
  const float a = static_cast<float>(item.BonusPercent) * 0.01f;
  const float b = a * static_cast<float>(price);
  // The cast drops the fraction: a price of 33 with a 10 percent bonus gives 36.3, paid as 36.
  return static_cast<int>(static_cast<float>(price) + b);
}

// A view of another type or one without a product yields null after the log, and OnDone then stops
// before it touches coins or the count.
SupermarketItemSO* SupermarketLivePanel::EatenProduct(ItemMukbang* item) const {
  auto* view = dynamic_cast<SupermarketItemMukbang*>(item);
  SupermarketItemSO* product = view ? view->Item() : nullptr;
  if (!product) engine::Log::Error("Live stream on '{}': an eaten view holds no product", path());
  return product;
}

void SupermarketLivePanel::AfterDelayToNext(std::function<void()> next) {
  engine::Tweens::DelayedCall(_delayToNext, std::move(next), &gameObject());
}

// The order of coin steps matters to the logs: the price is taken and logged as spent before the
// payout is added and logged as earned.
void SupermarketLivePanel::OnDone(ItemMukbang* item) {
  SupermarketItemSO* product = EatenProduct(item);
  if (!product) return;
  _consumeItems.push_back(product);
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnSpmkConsumeItem, std::any(product));
  ShowMissionNotices();

  GameManager* game = GameManager::Instance();
  const GameRewardDataSO* reward = game ? game->RewardSO() : nullptr;
  const int price = product->GetPrice();
  const int payout = Payout(*product, reward);
  // This changes only the bar; the profile is changed below. With 500 coins and two products at
  // 100 paying 120 each, the bar goes 300, 420, 540 and the profile 500, 520, 540, so they meet at
  // the end.
  FlyCoins(payout);

  UserData& user = UserData::Instance();
  // A refusal is only logged; the payout and the countdown still follow.
  if (!user.TakeCoin(price))
    engine::Log::Error("SupermarketLivePanel: could not take {} coins for '{}' (the profile holds {})", price,
                       product->name(), user.GetCoin());
  ZelmarLog* zelmar = ZelmarLog::Instance();
  if (zelmar)
    zelmar->ZResourceLog(Flow::Sink, "spmk." + product->name(), "coin", product->name(), price, AdsManager::LEVEL());
  FirebaseTrackingEvent::LogSpendVirtualCurrency("coin", price, product->name());
  user.AddCoin(payout);
  FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, payout, "item-spmk");
  if (zelmar) zelmar->ZResourceLog(Flow::Source, "spmk", "coin", "item-spmk", payout, AdsManager::LEVEL());

  // With three products the count falls to 2 and 1 and returns here; at 0 the rest runs, once per
  // stream.
  if (--_countItem > 0) return;
  user.AddExp(reward ? reward->ExpSupermarket : 0);
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnSpmkLiveComplete, std::any(_items));
  engine::Ref<SupermarketLivePanel> self(this);
  AfterDelayToNext([self] {
    if (self) self->Finish();
  });
}

void SupermarketLivePanel::FlyCoins(int coins) {
  engine::Ref<CoinBarCtrl> bar = _coinBarCtrl;
  // Captures the bar itself rather than the panel, so the coins can still be added if the panel
  // goes during the flight.
  auto landed = [bar, coins] {
    if (bar) bar->AddCoin(coins, 0.7f);
  };
  UIManager* ui = UIManager::Instance();
  ClaimCoinCtrl* flight = ui ? ui->CoinAnim() : nullptr;
  // Without a flight to wait for, the bar is credited at once, so the amount shown does not fall
  // behind.
  if (!flight) {
    landed();
    return;
  }
  const engine::Vector3 from = _showCoinPos ? _showCoinPos->position() : transform().position();
  engine::Vector3 to = from;
  // Without an icon to aim at, the target stays equal to the start, and the flight is still
  // played.
  if (_coinBarCtrl && _coinBarCtrl->CoinIcon()) to = _coinBarCtrl->CoinIcon()->transform().position();
  flight->PlayAnim(from, to, coins, true, false, landed, nullptr);
}

int SupermarketLivePanel::DrawFollowers() {
  GameManager* game = GameManager::Instance();
  int followers = 0;
  const DataByLevel* data = game ? game->DataLive() : nullptr;
  if (data && !data->Followers.empty()) {
    // Subtracting is valid only because the table was found not empty; size() is unsigned, and 0 -
    // 1 would wrap round.
    const size_t last = data->Followers.size() - 1;
    // Clamps the level to the table: with four rows, level -1 uses row 0 and level 9 uses row 3.
    const size_t index = std::min(static_cast<size_t>(std::max(0, GameTrackingEvent::SPMK_LEVEL())), last);
    const RangeValue& range = data->Followers[index];
    followers = static_cast<int>(engine::Random::Range(range.MinVal, range.MaxVal));
  } else {
    engine::Log::Error("SupermarketLivePanel: no follower table; the stream wins no followers");
  }
  return followers;
}

// Reads the reward data afresh after the delay; if there is none, the end panel still opens, with
// 0 coins.
void SupermarketLivePanel::Finish() {
  GameManager* game = GameManager::Instance();
  const GameRewardDataSO* reward = game ? game->RewardSO() : nullptr;
  const int followers = DrawFollowers();
  if (UIManager* ui = UIManager::Instance())
    ui->ShowSupermarketEndLivePanel(_items, reward ? reward->LiveSupermarketCoin : 0, followers);
}
