#include "game/ui/UIManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/FinishedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/JellyDecorPanel.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/cooking_live/MakeHamburgerPanel.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/cooking_live/ScreenshotLive.h"
#include "game/core/UserData.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/EasterRewardLayer.h"
#include "game/events/HatchingPanel.h"
#include "game/events/XMasEndLivePanel.h"
#include "game/events/XMasGachaPanel.h"
#include "game/events/XMasLive.h"
#include "game/events/XMasPayPanel.h"
#include "game/events/XMasSupermarketPanel.h"
#include "game/progression/DailyMissionPopup.h"
#include "game/progression/DecorPanel.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/supermarket_seafood/EndLivePanel.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/AskRemoveItemPopup.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/FadeTransition.h"
#include "game/ui/HomePanel.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIBlocker.h"
#include "game/ui/WarningOverlay.h"

engine::Canvas* UIManager::GameCanvas() {
  if (!_canvas) _canvas = GetComponent<engine::Canvas>();
  return _canvas.Get();
}

engine::Vector2 UIManager::CanvasSize() {
  if (!_rectCanvas) {
    if (engine::Canvas* canvas = GameCanvas()) _rectCanvas = dynamic_cast<engine::RectTransform*>(&canvas->transform());
  }
  if (!_rectCanvas) return {};
  engine::Rect r = _rectCanvas->rect();
  return {r.width, r.height};
}

::HomePanel* UIManager::Home() { return Typed<::HomePanel>(_home); }
::TransitionPanel* UIManager::Transition() { return Typed<::TransitionPanel>(_transition); }
::FadeTransition* UIManager::FadeTransition() { return Typed<::FadeTransition>(_fadeTransition); }
::DoorPanel* UIManager::DoorPanel() { return Typed<::DoorPanel>(_doorPanel); }
::ClaimCoinCtrl* UIManager::CoinAnim() { return Typed<::ClaimCoinCtrl>(_coinAnim); }
::NotifyCtrl* UIManager::Notify() { return Typed<::NotifyCtrl>(_notify); }
::WarningOverlay* UIManager::WarningOverlay() { return Typed<::WarningOverlay>(_warningOverlay); }

void UIManager::BlockUI() {
  engine::Log::Info("Lock");
  Get<UIBlocker>()->Block();
}

void UIManager::UnBlock() {
  engine::Log::Info("Unlock");
  Get<UIBlocker>()->Unblock();
}

void UIManager::ShowTransition(std::function<void()> callOnSwap) { Transition()->Transition(std::move(callOnSwap), nullptr); }

void UIManager::ShowDoorPanel(std::function<void()> onOpen) { DoorPanel()->ShowDoor(std::move(onOpen)); }

namespace {

void Entry(IPanel* panel, std::function<void()> onCompleted = nullptr) { panel->ShowIntro(std::move(onCompleted)); }
void Exit(IPanel* panel) { panel->ShowOuttro(nullptr); }
void SetOn(engine::Component* screen, bool on) { screen->gameObject().SetActive(on); }

}  // namespace

void UIManager::ShowPreCookingPanel() {
  engine::Ref<UIManager> self(this);
  Home()->ShowOuttro([self] {
    if (!self) return;
    Entry(self->PreCooking());
    SetOn(self->Home(), false);
  });
}

void UIManager::ShowMakeJellyPanel() {
  engine::Ref<UIManager> self(this);
  ShowTransition([self] {
    Exit(self->PreCooking());
    Entry(self->MakeJelly());
  });
}

void UIManager::ShowMakeGelatoPanel() {
  engine::Ref<UIManager> self(this);
  ShowTransition([self] {
    Exit(self->PreCooking());
    Entry(self->MakeGelato());
  });
}

void UIManager::ShowMakeHamburgerPanel() {
  engine::Ref<UIManager> self(this);
  ShowTransition([self] {
    Exit(self->PreCooking());
    Entry(self->Get<MakeHamburgerPanel>());
  });
}

void UIManager::ShowJellyDecorPanel(const std::map<JellyStep, std::string>& jellySteps) {
  engine::Ref<UIManager> self(this);
  ShowTransition([self, jellySteps] {
    Exit(self->MakeJelly());
    Entry(self->JellyDecor());
    self->JellyDecor()->ShowPanel(jellySteps);
  });
}

void UIManager::ShowCompletedPanel(engine::GameObject* item, GamePlayMode mode) {
  if (!Completed()) {
    engine::Log::Error("UIManager: no completed screen to show the dish on");
    return;
  }
  Completed()->ShowCompletedPanel(item, mode);
  engine::Ref<UIManager> self(this);
  Entry(Completed(), [self] {
    if (!self) return;
    SetOn(self->MakeJelly(), false);
    SetOn(self->MakeGelato(), false);
    SetOn(self->Get<MakeHamburgerPanel>(), false);
    SetOn(self->Get<MakeSeaFoodPanel>(), false);
  });
}

void UIManager::ShowGamePlayLivePanel(GamePlayMode mode) {
  engine::Ref<UIManager> self(this);
  ShowTransition([self, mode] {
    Exit(self->Completed());
    self->GamePlayLive()->ShowPanel(mode);
    Entry(self->GamePlayLive());
  });
}

void UIManager::ShowFinishPanel(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems, int coin) {
  FinishedPanel()->ShowPanel(item, decorItems, coin);
  Exit(GamePlayLive());
}

void UIManager::ShowSeafoodFinishPanel(FishSO* fishSO, ToppingSO* toppingSO, int coin) {
  FinishedPanel()->ShowSeafoodPanel(fishSO, toppingSO, coin);
  Exit(GamePlayLive());
}

void UIManager::ShowHomePanel() {
  engine::Ref<UIManager> self(this);
  ShowTransition([self] {
    SetOn(self->FinishedPanel(), false);
    SetOn(self->Get<EasterEventPanel>(), false);
    Entry(self->Home());
  });
}

void UIManager::ShowSupermarketPanel() {
  engine::Ref<UIManager> self(this);
  ShowDoorPanel([self] {
    SetOn(self->Home(), false);
    self->Supermarket()->ShowPanel();
  });
}

void UIManager::ShowPayPanel(const std::vector<SupermarketItemSO*>& items) {
  engine::Ref<UIManager> self(this);
  Entry(PayPanel(), [self, items] {
    if (!self) return;
    SetOn(self->Supermarket(), false);
    self->PayPanel()->ShowPanel(items);
  });
}

void UIManager::ShowSupermarketLivePanel(const std::vector<SupermarketItemSO*>& items) {
  engine::Ref<UIManager> self(this);
  Entry(SupermarketLive(), [self, items] {
    if (!self) return;
    SetOn(self->PayPanel(), false);
    self->SupermarketLive()->ShowPanel(items);
  });
}

void UIManager::ShowSupermarketEndLivePanel(const std::vector<SupermarketItemSO*>& items, int coin, int followers) {
  EndLive()->GetComponentInChildren<ScreenshotLive>(true)->SetupForLiveSupermarket(items);
  UserData::Instance().AddFollowers(followers);
  engine::Ref<UIManager> self(this);
  Entry(EndLive(), [self, coin, followers] {
    if (!self) return;
    SetOn(self->SupermarketLive(), false);
    self->EndLive()->ShowPanel(nullptr, engine::Vector2(0, 0), coin, followers);
  });
}

void UIManager::SupermarketToHome() {
  SetOn(PayPanel(), false);
  SetOn(SupermarketLive(), false);
  SetOn(Supermarket(), false);
  SetOn(EndLive(), false);
  Entry(Home());
}

void UIManager::ShowXMasPayPanel(const std::vector<SupermarketItemSO*>& items) {
  engine::Ref<UIManager> self(this);
  Entry(Get<XMasPayPanel>(), [self, items] {
    if (!self) return;
    SetOn(self->XMasSupermarketPanel(), false);
    self->Get<XMasPayPanel>()->ShowPanel(items);
  });
}

void UIManager::ShowXMasLivePanel(const std::vector<SupermarketItemSO*>& items) {
  engine::Ref<UIManager> self(this);
  Entry(Get<XMasLive>(), [self, items] {
    if (!self) return;
    SetOn(self->Get<XMasPayPanel>(), false);
    self->Get<XMasLive>()->ShowPanel(items);
  });
}

void UIManager::ShowXMasEndLivePanel(engine::Texture2D* screenshotImage, engine::Vector2 position, int coin,
                                     int followers) {
  UserData::Instance().AddFollowers(followers);
  engine::Ref<UIManager> self(this);
  Entry(Get<XMasEndLivePanel>(), [self, screenshotImage, position, coin, followers] {
    if (!self) return;
    SetOn(self->Get<XMasLive>(), false);
    self->Get<XMasEndLivePanel>()->ShowPanel(screenshotImage, position, coin, followers);
  });
}

void UIManager::ShowXMasGachaPanel() {
  engine::Ref<UIManager> self(this);
  FadeTransition()->Transition([self] {
    SetOn(self->Get<XMasEndLivePanel>(), false);
    SetOn(self->XMasGachaPanel(), true);
  });
}

void UIManager::BackHome() {
  SetOn(XMasGachaPanel(), false);
  SetOn(XMasSupermarketPanel(), false);
  if (auto* live = Get<XMasLive>()) SetOn(live, false);
  if (auto* pay = Get<XMasPayPanel>()) SetOn(pay, false);
  Entry(Home());
}

void UIManager::XMasSupermarketToHome() { Entry(Home()); }

void UIManager::ShowPartimeJobPanel() {
  SetOn(Home(), false);
  SetOn(PartTimeJob(), true);
}

void UIManager::PartimeJobToHome(int coin) {
  Entry(Home());
  SetOn(PartTimeJob(), false);
  if (coin == 0) return;
  CoinBarCtrl* bar = Home()->CoinBar();
  bar->SetCoinTxt(bar->CurrentCoin() - coin);
  bar->AddCoin(coin, CoinBarCtrl::DEFAULT_TIME);
  engine::Rect safe = engine::Screen::safeArea();
  engine::Vector3 from(safe.x + safe.width / 2, safe.y + safe.height / 2, 0);
  CoinAnim()->PlayAnim(from, bar->CoinIcon()->transform().position(), coin, true, true, nullptr, nullptr);
}

void UIManager::ShowSeafoodPanel() {
  SetOn(Get<MakeSeaFoodPanel>(), true);
  Get<FishingEvent>()->StartSpawnAndBG();
}

void UIManager::SeafoodToHome() { SetOn(Get<MakeSeaFoodPanel>(), false); }

void UIManager::ShowDecorPanel(const std::string& directToType) {
  engine::Ref<UIManager> self(this);
  Home()->HideElements([self, directToType] {
    if (self) self->Decor()->ShowPanel(directToType, nullptr);
  });
}

void UIManager::ShowEasterEventPanel() {
  engine::Ref<UIManager> self(this);
  ShowTransition([self] {
    Entry(self->Get<EasterEventPanel>());
    SetOn(self->Get<HatchingPanel>(), false);
    SetOn(self->Home(), false);
  });
}

void UIManager::ShowHatchingPanel() {
  engine::Ref<UIManager> self(this);
  ShowTransition([self] {
    SetOn(self->Get<EasterEventPanel>(), false);
    SetOn(self->Get<EasterRewardLayer>(), false);
    Entry(self->Get<HatchingPanel>());
  });
}

void UIManager::ShowDailyMissionPopup() {
  if (DailyMissionPopup* missions = Get<DailyMissionPopup>()) missions->ShowPopup(nullptr);  // Get warns when missing
}

void UIManager::ShowAskRemovePopup(const std::vector<SupermarketItemSO*>& items, std::function<void(bool)> resultCallback) {
  // A missing dialog has been logged by the lookup; the basket keeps its items.
  if (AskRemoveItemPopup* ask = Get<AskRemoveItemPopup>()) ask->Show(items, std::move(resultCallback));
}
