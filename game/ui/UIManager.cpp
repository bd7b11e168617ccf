/*
 * Finds screens under the UI root by type and moves between them by starting their intros and
 * outtros and by switching their game objects on or off. The typed getters go through Find and the
 * _screens registry, while Get keeps a second cache and warns about a missing type. A move either
 * acts at once or wraps its steps with Later and hands them to a transition, the door or a
 * screen's own animation. Deferred steps look their screens up again when they run, so they hold
 * no screen pointers in between.
 */
#include "game/ui/UIManager.h"

#include <unordered_set>

#include "engine/core/TypeRegistry.h"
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
#include "game/core/SupermarketItemData.h"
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

// The rectangle is cached on first success. Without a canvas, or when its transform is not a
// RectTransform and the cast gives null, the size is a default Vector2 and the search is repeated
// on the next call.
engine::Vector2 UIManager::CanvasSize() {
  if (!_rectCanvas) {
    if (engine::Canvas* canvas = GameCanvas()) _rectCanvas = dynamic_cast<engine::RectTransform*>(&canvas->transform());
  }
  if (!_rectCanvas) return {};
  engine::Rect r = _rectCanvas->rect();
  return {r.width, r.height};
}

::HomePanel* UIManager::Home() { return Find<::HomePanel>(); }
::TransitionPanel* UIManager::Transition() { return Find<::TransitionPanel>(); }
::FadeTransition* UIManager::FadeTransition() { return Find<::FadeTransition>(); }
::DoorPanel* UIManager::DoorPanel() { return Find<::DoorPanel>(); }
::ClaimCoinCtrl* UIManager::CoinAnim() { return Find<::ClaimCoinCtrl>(); }
::NotifyCtrl* UIManager::Notify() { return Find<::NotifyCtrl>(); }
::WarningOverlay* UIManager::WarningOverlay() { return Find<::WarningOverlay>(); }

// The flag is set before the walk, so the whole hierarchy is walked once. Components added later
// are not entered here; Find searches the scene for those when a lookup misses.
void UIManager::FillRegistry() {
  _screensFilled = true;
  // The first component of a type entered it and its bases already: later ones are skipped.
  std::unordered_set<const std::type_info*> entered;
  gameObject().Walk([this, &entered](engine::GameObject* g) {
    for (const auto& c : g->components()) {
      const engine::Component& component = *c;
      const std::type_info& type = typeid(component);
      if (!entered.insert(&type).second) continue;
      // Under its own type and each registered base, so that a lookup by a base type finds the
      // first component deriving from it, as a search of the hierarchy would.
      std::optional<std::type_index> key = std::type_index(type);
      // Climbs from the component's own type through the bases recorded in TypeRegistry and stops
      // at a type that is unregistered or has no base. An unregistered component is therefore
      // entered under its own type alone, and types must be registered before the first lookup for
      // their bases to count.
      while (key) {
        // try_emplace leaves an existing entry alone, so when two components share a base, the one
        // met first in the walk keeps the base's key.
        _screens.try_emplace(*key, engine::Ref<engine::Component>(c.get()));
        const engine::TypeInfo* info = engine::TypeRegistry::Find(*key);
        key = info ? info->base : std::nullopt;
      }
    }
  });
}

// Needs a UIBlocker under the root, as the result of the lookup is used directly. The same holds
// for UnBlock.
void UIManager::BlockUI() {
  engine::Log::Info("Lock");
  Get<UIBlocker>()->Block();
}

void UIManager::UnBlock() {
  engine::Log::Info("Unlock");
  Get<UIBlocker>()->Unblock();
}

void UIManager::ShowTransition(std::function<void()> callOnSwap) {
  Transition()->Transition(std::move(callOnSwap), nullptr);
}

void UIManager::ShowDoorPanel(std::function<void()> onOpen) { DoorPanel()->ShowDoor(std::move(onOpen)); }

// Holds a Ref instead of a plain this pointer, because the callback may fire after the navigator
// has been destroyed; Get then gives null and the steps are dropped. The steps receive the
// navigator as an argument, so they need not capture it themselves.
std::function<void()> UIManager::Later(Steps steps) {
  return [self = engine::Ref<UIManager>(this), steps = std::move(steps)] {
    if (UIManager* ui = self.Get()) steps(*ui);
  };
}

// Each way takes a callback without arguments, so the steps are wrapped by Later before being
// handed on. The call returns once the animation has been started, and code placed after Move in a
// caller must not count on the steps having run.
void UIManager::Move(Way way, Steps steps) {
  switch (way) {
    case Way::Transition: ShowTransition(Later(std::move(steps))); break;
    case Way::Fade: FadeTransition()->Transition(Later(std::move(steps))); break;
    case Way::Door: ShowDoorPanel(Later(std::move(steps))); break;
  }
}

namespace {

// Entry and Exit use the panel without a null check, so the screen must exist in the scene. SetOn
// is the one that accepts a missing screen.
void Entry(IPanel* panel, std::function<void()> onCompleted = nullptr) { panel->ShowIntro(std::move(onCompleted)); }
void Exit(IPanel* panel) { panel->ShowOuttro(nullptr); }
void SetOn(engine::Component* screen, bool on) {
  if (screen) screen->gameObject().SetActive(on);  // a screen the scene lacks has nothing to show or hide
}

}  // namespace

// Home plays its outtro first. The next screen's intro starts from the outtro's callback, and only
// then is Home's object switched off.
void UIManager::ShowPreCookingPanel() {
  Home()->ShowOuttro(Later([](UIManager& ui) {
    Entry(ui.PreCooking());
    SetOn(ui.Home(), false);
  }));
}

// The old screen leaves and the new one enters in the same step, at the swap, when the overlay
// hides the change. The gelato and hamburger moves follow the same pattern.
void UIManager::ShowMakeJellyPanel() {
  Move(Way::Transition, [](UIManager& ui) {
    Exit(ui.PreCooking());
    Entry(ui.MakeJelly());
  });
}

void UIManager::ShowMakeGelatoPanel() {
  Move(Way::Transition, [](UIManager& ui) {
    Exit(ui.PreCooking());
    Entry(ui.MakeGelato());
  });
}

void UIManager::ShowMakeHamburgerPanel() {
  Move(Way::Transition, [](UIManager& ui) {
    Exit(ui.PreCooking());
    Entry(ui.Get<MakeHamburgerPanel>());
  });
}

// The map is captured by copy, since the caller's reference may no longer be valid when the swap
// comes.
void UIManager::ShowJellyDecorPanel(const std::map<JellyStep, std::string>& jellySteps) {
  Move(Way::Transition, [jellySteps](UIManager& ui) {
    Exit(ui.MakeJelly());
    Entry(ui.JellyDecor());
    ui.JellyDecor()->ShowPanel(jellySteps);
  });
}

// The dish is handed over before the intro starts, so the screen has its content when it appears.
// The screens underneath stay on until the intro calls back.
void UIManager::ShowCompletedPanel(engine::GameObject* item, GamePlayMode mode) {
  if (!Completed()) {
    engine::Log::Error("UIManager: no completed screen to show the dish on");
    return;
  }
  Completed()->ShowCompletedPanel(item, mode);
  Entry(Completed(), Later([](UIManager& ui) {
          // All four cooking screens are switched off without looking at the mode, so this step
          // need not know which one the player came from.
          SetOn(ui.MakeJelly(), false);
          SetOn(ui.MakeGelato(), false);
          SetOn(ui.Get<MakeHamburgerPanel>(), false);
          SetOn(ui.Get<MakeSeaFoodPanel>(), false);
        }));
}

void UIManager::ShowGamePlayLivePanel(GamePlayMode mode) {
  Move(Way::Transition, [mode](UIManager& ui) {
    Exit(ui.Completed());
    // The mode is set before the intro begins, so the intro can already rely on it.
    ui.GamePlayLive()->ShowPanel(mode);
    Entry(ui.GamePlayLive());
  });
}

// No transition here: the result is shown over the live screen, which then plays its outtro.
void UIManager::ShowFinishPanel(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems, int coin) {
  FinishedPanel()->ShowPanel(item, decorItems, coin);
  Exit(GamePlayLive());
}

void UIManager::ShowSeafoodFinishPanel(FishSO* fishSO, ToppingSO* toppingSO, int coin) {
  FinishedPanel()->ShowSeafoodPanel(fishSO, toppingSO, coin);
  Exit(GamePlayLive());
}

// Home can be reached from the finished screen or the Easter event, so both are switched off;
// either may be missing.
void UIManager::ShowHomePanel() {
  Move(Way::Transition, [](UIManager& ui) {
    SetOn(ui.FinishedPanel(), false);
    SetOn(ui.Get<EasterEventPanel>(), false);
    Entry(ui.Home());
  });
}

void UIManager::ShowSupermarketPanel() {
  SupermarketItemData::PrefetchFrames();  // read while the door is shut
  Move(Way::Door, [](UIManager& ui) {
    // Home goes off only when the player taps the door, so it stays active behind the doors until
    // then.
    SetOn(ui.Home(), false);
    ui.Supermarket()->ShowPanel();
  });
}

// The pay screen enters over the supermarket, which is switched off once the intro calls back. The
// vector is copied into the callback, but the items are plain pointers and must outlive the intro.
void UIManager::ShowPayPanel(const std::vector<SupermarketItemSO*>& items) {
  Entry(PayPanel(), Later([items](UIManager& ui) {
          SetOn(ui.Supermarket(), false);
          ui.PayPanel()->ShowPanel(items);
        }));
}

// Same pattern as ShowPayPanel, with the pay screen as the one left behind.
void UIManager::ShowSupermarketLivePanel(const std::vector<SupermarketItemSO*>& items) {
  Entry(SupermarketLive(), Later([items](UIManager& ui) {
          SetOn(ui.PayPanel(), false);
          ui.SupermarketLive()->ShowPanel(items);
        }));
}

// The items are set up before the intro, while the coins and followers are shown after it.
void UIManager::ShowSupermarketEndLivePanel(const std::vector<SupermarketItemSO*>& items, int coin, int followers) {
  EndLive()->Setup(items);
  // Added right away and not in the callback, so the followers are counted even if the intro never
  // calls back. The callback passes the number on for display only.
  UserData::Instance().AddFollowers(followers);
  Entry(EndLive(), Later([coin, followers](UIManager& ui) {
          SetOn(ui.SupermarketLive(), false);
          ui.EndLive()->ShowPanel(nullptr, engine::Vector2(0, 0), coin, followers);
        }));
}

// Runs in place without a transition. All four supermarket screens are switched off, so it can be
// called from any of them.
void UIManager::SupermarketToHome() {
  SetOn(PayPanel(), false);
  SetOn(SupermarketLive(), false);
  SetOn(Supermarket(), false);
  SetOn(EndLive(), false);
  Entry(Home());
}

void UIManager::ShowXMasPayPanel(const std::vector<SupermarketItemSO*>& items) {
  Entry(Get<XMasPayPanel>(), Later([items](UIManager& ui) {
          SetOn(ui.XMasSupermarketPanel(), false);
          ui.Get<XMasPayPanel>()->ShowPanel(items);
        }));
}

void UIManager::ShowXMasLivePanel(const std::vector<SupermarketItemSO*>& items) {
  Entry(Get<XMasLive>(), Later([items](UIManager& ui) {
          SetOn(ui.Get<XMasPayPanel>(), false);
          ui.Get<XMasLive>()->ShowPanel(items);
        }));
}

// Capturing the shared pointer keeps the photo alive until the intro calls back, even if the
// caller lets go of it. The followers are added at once, as in ShowSupermarketEndLivePanel.
void UIManager::ShowXMasEndLivePanel(std::shared_ptr<engine::Texture2D> photo, engine::Vector2 position, int coin,
                                     int followers) {
  UserData::Instance().AddFollowers(followers);
  Entry(Get<XMasEndLivePanel>(), Later([photo, position, coin, followers](UIManager& ui) {
          SetOn(ui.Get<XMasLive>(), false);
          ui.Get<XMasEndLivePanel>()->ShowPanel(photo, position, coin, followers);
        }));
}

// The gacha screen is only switched on here; no intro is started for it.
void UIManager::ShowXMasGachaPanel() {
  Move(Way::Fade, [](UIManager& ui) {
    SetOn(ui.Get<XMasEndLivePanel>(), false);
    SetOn(ui.XMasGachaPanel(), true);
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

// Home enters first, then the job screen goes off. With no coins earned, the method ends there and
// neither the bar nor the coin animation is touched.
void UIManager::PartimeJobToHome(int coin) {
  Entry(Home());
  SetOn(PartTimeJob(), false);
  if (coin == 0) return;
  CoinBarCtrl* bar = Home()->CoinBar();
  // Treats the coins as already part of CurrentCoin: with 150 now and 50 earned, the text is set
  // back to 100 before AddCoin receives the 50.
  bar->SetCoinTxt(bar->CurrentCoin() - coin);
  bar->AddCoin(coin, CoinBarCtrl::DEFAULT_TIME);
  engine::Rect safe = engine::Screen::safeArea();
  // The coins start at the centre of the safe area: for x 0, y 100, width 1000 and height 2000
  // that is (500, 1100).
  engine::Vector3 from(safe.x + safe.width / 2, safe.y + safe.height / 2, 0);
  CoinAnim()->PlayAnim(from, bar->CoinIcon()->transform().position(), coin, true, true, nullptr, nullptr);
}

// Home is left as it is, which is why SeafoodToHome only has to hide the seafood screen.
void UIManager::ShowSeafoodPanel() {
  SetOn(Get<MakeSeaFoodPanel>(), true);
  Get<FishingEvent>()->StartSpawnAndBG();
}

void UIManager::SeafoodToHome() { SetOn(Get<MakeSeaFoodPanel>(), false); }

// The decor screen waits for Home to hide its elements. Home's object stays active, and the type
// is copied for the callback.
void UIManager::ShowDecorPanel(const std::string& directToType) {
  Home()->HideElements(Later([directToType](UIManager& ui) { ui.Decor()->ShowPanel(directToType, nullptr); }));
}

// Can be entered from Home or from the hatching screen, so both are switched off at the swap.
void UIManager::ShowEasterEventPanel() {
  Move(Way::Transition, [](UIManager& ui) {
    Entry(ui.Get<EasterEventPanel>());
    SetOn(ui.Get<HatchingPanel>(), false);
    SetOn(ui.Home(), false);
  });
}

void UIManager::ShowHatchingPanel() {
  Move(Way::Transition, [](UIManager& ui) {
    SetOn(ui.Get<EasterEventPanel>(), false);
    SetOn(ui.Get<EasterRewardLayer>(), false);
    Entry(ui.Get<HatchingPanel>());
  });
}

void UIManager::ShowDailyMissionPopup() {
  if (DailyMissionPopup* missions = Get<DailyMissionPopup>()) missions->ShowPopup(nullptr);  // Get warns when missing
}

// Without the dialog resultCallback is never called, so a caller must not wait for it.
void UIManager::ShowAskRemovePopup(const std::vector<SupermarketItemSO*>& items,
                                   std::function<void(bool)> resultCallback) {
  // A missing dialog has been logged by the lookup; the basket keeps its items.
  if (AskRemoveItemPopup* ask = Get<AskRemoveItemPopup>()) ask->Show(items, std::move(resultCallback));
}
