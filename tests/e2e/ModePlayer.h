// ModePlayer: plays every mode of the game on the real scene as a person does, each visit from
// home back to home, by taps, drags and holds at the screen positions where things are drawn.
// Every choice a mode offers (molds, waters, toppings, cups, layers, fish, shelf products, sale
// combos, cups of tea, spins, furniture, shop items, the eggs chased, bonus eggs, hatching skips)
// is drawn from the player's own seeded random, so a run of many visits covers different
// choices; the choices made are counted by name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../game/cooking_live/JellyPlayer.h"
#include "../game/cooking_live/SpecialLevelPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/DecorItemSelectionLayout.h"
#include "game/cooking_live/FinishedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/LevelUpPanel.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/cooking_live/MakeHamburgerPanel.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/DataCache.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/RemoteValue.h"
#include "game/core/SupermarketItemData.h"
#include "game/core/UserData.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/CollectBoomEgg.h"
#include "game/events/CollectX2Egg.h"
#include "game/events/EasterBuyBuffPopup.h"
#include "game/events/EasterEggOptionAdPopup.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/EasterOutOfSlotPopup.h"
#include "game/events/EasterRewardLayer.h"
#include "game/events/EasterTimeoutPopup.h"
#include "game/events/FallEggCtrl.h"
#include "game/events/HatchingPanel.h"
#include "game/events/NestCtrl.h"
#include "game/events/NoelLoginPopup.h"
#include "game/events/RefillHeartPopup.h"
#include "game/events/ScreenMiniGame.h"
#include "game/events/ScreenStartGame.h"
#include "game/events/XMasEndLivePanel.h"
#include "game/events/XMasGachaPanel.h"
#include "game/events/XMasLive.h"
#include "game/events/XMasPayPanel.h"
#include "game/events/XMasSupermarketPanel.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/DailyMissionPopup.h"
#include "game/progression/DecorPanel.h"
#include "game/progression/DecorRoomModePanel.h"
#include "game/progression/DecorRoomProcessPopup.h"
#include "game/progression/GachaPopup.h"
#include "game/progression/ItemDecor.h"
#include "game/progression/ListItemDecorController.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/progression/SelectDecorItemPopup.h"
#include "game/supermarket_seafood/BlindBoxItemCtrl.h"
#include "game/supermarket_seafood/CaughtFishLayer.h"
#include "game/supermarket_seafood/EndLivePanel.h"
#include "game/supermarket_seafood/Fisher.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/SeafoodMukbang.h"
#include "game/supermarket_seafood/PayMachineCtrl.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/supermarket_seafood/ShelfSaleCtrl.h"
#include "game/supermarket_seafood/SupermarketItemMukbang.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/BuyComboPopup.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/GiftPopup.h"
#include "game/ui/HomePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/Popup.h"
#include "game/ui/SpecialLevelPopup.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIBlocker.h"
#include "game/ui/UIManager.h"

namespace e2e {

// One visit from home: the kitchen plays whatever the start button leads to (a jelly, or the
// gelato or hamburger when the pre-cooking screen offers it, every fourth visit). The seasonal
// visits are played only while their home button is shown.
enum class Leg {
  Kitchen,
  Seafood,
  Supermarket,
  PartTimeJob,
  Gacha,
  DecorShop,
  DecorRoom,
  Missions,
  DailyLogin,
  EasterLogin,     // the clock inside the Easter login's window
  Easter,          // the clock inside the Easter window: a falling-egg round, its egg hatched and paid
  ChristmasLogin,  // "REMOTE_NOEL" on, any day but 1 January
  ChristmasRun     // the same: the Christmas supermarket run and the pine-tree gacha
};
// A round of visits: the kitchen, the game's main mode, three times, every other mode once.
inline constexpr Leg kRound[] = {Leg::Kitchen,     Leg::Kitchen,     Leg::Kitchen,   Leg::Seafood,
                                 Leg::Supermarket, Leg::PartTimeJob, Leg::Gacha,     Leg::DecorShop,
                                 Leg::DecorRoom,   Leg::Missions,    Leg::DailyLogin};
inline constexpr Leg kEveryLeg[] = {Leg::Kitchen,   Leg::Seafood,   Leg::Supermarket, Leg::PartTimeJob, Leg::Gacha,
                                    Leg::DecorShop, Leg::DecorRoom, Leg::Missions,    Leg::DailyLogin};
// The seasonal visits, each with the home button that leads to it.
struct EventLeg {
  Leg leg;
  const char* button;
};
inline constexpr EventLeg kEventLegs[] = {{Leg::EasterLogin, "Canvas/HomePanel/EasterLoginBtn"},
                                          {Leg::Easter, "Canvas/HomePanel/EasterEventBtn"},
                                          {Leg::ChristmasLogin, "Canvas/HomePanel/XMasButtons/NoelLoginBtn"},
                                          {Leg::ChristmasRun, "Canvas/HomePanel/XMasButtons/XMasSpmkBtn"}};

inline const char* LegName(Leg leg) {
  switch (leg) {
    case Leg::Kitchen: return "kitchen";
    case Leg::Seafood: return "seafood";
    case Leg::Supermarket: return "supermarket";
    case Leg::PartTimeJob: return "part-time job";
    case Leg::Gacha: return "gacha";
    case Leg::DecorShop: return "decor shop";
    case Leg::DecorRoom: return "decoration room";
    case Leg::Missions: return "daily missions";
    case Leg::DailyLogin: return "daily login";
    case Leg::EasterLogin: return "Easter login";
    case Leg::Easter: return "Easter";
    case Leg::ChristmasLogin: return "Christmas login";
    case Leg::ChristmasRun: return "Christmas run";
  }
  return "?";
}

class ModePlayer {
 public:
  ModePlayer(engine::testing::Harness& harness, engine::testing::UiDriver& ui, uint32_t seed)
      : harness_(harness), ui_(ui), random_(seed) {}

  // Before the first start: past the first run's tutorial and announcements, videos that close
  // at once.
  static void ReturningPlayer() {
    engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
  }
  // The level at which every home mode is open.
  static int EveryModeExp() { return LevelUtils::GetRangeExp(LevelUtils::UserType, 5)->first; }

  // Plays one visit; false (a failure added) when it could not be played back to home.
  bool Play(Leg leg) {
    const int failuresBefore = Failures();
    const int coins = UserData::Instance().GetCoin();
    bool ok = HomeReady();
    if (ok) {
      switch (leg) {
        case Leg::Kitchen: ok = PlayKitchen(); break;
        case Leg::Seafood: ok = PlaySeafood(); break;
        case Leg::Supermarket: ok = PlaySupermarket(); break;
        case Leg::PartTimeJob: ok = PlayPartTimeJob(); break;
        case Leg::Gacha: ok = PlayGacha(); break;
        case Leg::DecorShop: ok = PlayDecorShop(); break;
        case Leg::DecorRoom: ok = PlayDecorRoom(); break;
        case Leg::Missions: ok = PlayMissions(); break;
        case Leg::DailyLogin: ok = PlayDailyLogin(); break;
        case Leg::EasterLogin: ok = PlayEasterLogin(); break;
        case Leg::Easter: ok = PlayEaster(); break;
        case Leg::ChristmasLogin: ok = PlayChristmasLogin(); break;
        case Leg::ChristmasRun: ok = PlayChristmasRun(); break;
      }
    }
    ok = ok && Require(HomeShown(), "home after the visit") && Failures() == failuresBefore;
    if (!ok) ADD_FAILURE() << "the " << LegName(leg) << " visit from " << coins << " coins did not end at home";
    ++played_[leg];
    return ok;
  }
  // The next visit of a round in seeded order.
  Leg NextLeg() {
    if (round_.empty()) {
      round_.assign(std::begin(kRound), std::end(kRound));
      // The Christmas buttons stay until the remote flags are applied, which decide on them.
      harness_.FramesUntil([] { return RemoteValue::IsFetchValue(); }, 5.0f);
      for (const EventLeg& event : kEventLegs)
        if (Active(event.button)) round_.push_back(event.leg);  // a seasonal event is on
      std::shuffle(round_.begin(), round_.end(), random_);
    }
    const Leg leg = round_.back();
    round_.pop_back();
    return leg;
  }

  const std::map<std::string, int>& choices() const { return choices_; }
  // The distinct choices made under a prefix ("fish/", "jelly/mold/", ...).
  int Distinct(const std::string& prefix) const {
    int n = 0;
    for (const auto& [name, count] : choices_) n += name.rfind(prefix, 0) == 0;
    return n;
  }
  const std::map<Leg, int>& played() const { return played_; }
  // The cooking modes the kitchen visits played, counted.
  const std::map<GamePlayMode, int>& dishes() const { return dishes_; }

  // Shared steps, also used by the mode tests.
  static UIManager* Ui() { return UIManager::Instance(); }
  static bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  static bool HomeShown() { return Ui() && Ui()->Home() && Ui()->Home()->gameObject().activeInHierarchy(); }
  // Shown, and what a tap at its centre reaches.
  static bool Reachable(engine::Component* c) {
    return Shown(c) && engine::testing::UiDriver::IsHitAt(c->gameObject(),
                                                          engine::testing::UiDriver::ScreenCenterOf(c->gameObject()));
  }

  // A gift on the live stream is claimed (its video watched) so that the dish is reachable again.
  bool ClaimGiftIfShown() {
    GiftPopup* gift = Ui()->GiftPopup();
    if (!Shown(gift)) return false;
    harness_.Seconds(0.6f);
    ui_.Click("Canvas/GiftPopup/Popup/ClaimBtn");
    harness_.FramesUntil([gift] { return !Shown(gift); }, 4.0f);
    return true;
  }
  // One bite: the dish pressed, brought to the mouth and held until the character bites it.
  bool Bite(ItemMukbang* item, engine::Vector3 mouth) {
    ClaimGiftIfShown();
    const engine::Vector2 from = engine::testing::UiDriver::ScreenCenterOf(item->Icon()->gameObject());
    const engine::Vector2 to{mouth.x, mouth.y - item->Offset().y};
    const int before = item->CurStep();
    auto toolShown = [item] { return item->Tool() && item->Tool()->gameObject().activeSelf(); };
    // A seafood dish shows its next frame at the press and keeps it only when the bite hides the tool.
    const bool seafood = dynamic_cast<SeafoodMukbang*>(item) != nullptr;
    ui_.Press(from);
    for (int i = 1; i <= 10; ++i) ui_.MoveTo(from + (to - from) * (i / 10.0f));
    bool bitten = false;
    for (float t = 0; t < 8 && !bitten; t += 1.0f / 60) {
      ui_.MoveTo(to + engine::Vector2(static_cast<int>(t * 60) % 2 ? 1.0f : 0.0f, 0));
      bitten = item->IsDone() || (seafood ? !toolShown() : item->CurStep() != before);
    }
    ui_.Release(to);
    harness_.Seconds(1.2f);  // the character finishes its bite
    return bitten;
  }
  // Products of a shop page's shelves tapped into the basket, drawn at random, until it holds the
  // wanted count or the coins would not cover the basket and a margin; the basket's price, or
  // nothing when a tap did not reach its product.
  std::optional<int> FillBasket(SupermarketPanel& shop, const std::string& page, int wanted,
                                const std::string& choice) {
    std::vector<std::string> products;
    for (engine::GameObject* shelf : engine::testing::UiDriver::Find(page)->Children())
      for (engine::GameObject* product : shelf->Children())
        if (product->activeInHierarchy()) products.push_back(shelf->name() + "/" + product->name());
    int total = 0;
    for (int tries = 0; shop.Basket()->PickNum() < wanted && tries < 20; ++tries) {
      const std::string& p = OneOf(products);
      const int price = SupermarketItemData::GetItem(p.substr(p.find('/') + 1))->GetPrice();
      if (total + price + 100 > UserData::Instance().GetCoin()) continue;
      if (!Click(page + "/" + p)) return std::nullopt;
      harness_.Seconds(0.7f);
      total += price;
      Chose(choice + p);
    }
    return total;
  }
  // Every product view dragged over the self-checkout's scanner and let go there, then Done
  // (the supermarket's self-checkout unless another is given).
  bool PayAtTheMachine(PayPanel* pay = nullptr) {
    PayMachineCtrl* machine = (pay ? pay : Ui()->PayPanel())->_payMachineCtrl.Get();
    const engine::Vector2 scanner = engine::testing::UiDriver::ScreenCenterOf(machine->Scan()->gameObject());
    for (const auto& view : machine->ScanItems()) {
      if (!view->gameObject().activeSelf()) continue;
      const engine::Vector2 from = engine::testing::UiDriver::ScreenCenterOf(view->gameObject());
      ui_.Press(from);
      for (int i = 1; i <= 12; ++i) ui_.MoveTo(engine::Vector2::Lerp(from, scanner, i / 12.0f));
      ui_.Release();
      harness_.Seconds(1.0f);
      if (!Require(view->IsScan, "a product scanned: " + view->SO()->name())) return false;
    }
    return Require(
               harness_.FramesUntil([machine] { return machine->DoneBtn()->gameObject().activeInHierarchy(); }, 2.0f),
               "the machine's done button") &&
           Require(ui_.Click(machine->DoneBtn()->gameObject().path()), "the machine's done button tapped");
  }
  // One product fed to the character until it is eaten: a blind box opened by two taps, a
  // package torn open, then the product carried to the mouth and held there, bite after bite.
  bool Feed(SupermarketItemMukbang* view, SupermarketLivePanel* live = nullptr) {
    if (!live) live = Ui()->SupermarketLive();
    const engine::Vector3 mouth = live->Character()->MPoint()->position();
    const engine::Vector2 to{mouth.x, mouth.y - view->Offset().y};
    for (int attempt = 0; attempt < 30 && !view->IsDone(); ++attempt) {
      const engine::Vector2 at = engine::testing::UiDriver::ScreenCenterOf(view->Icon()->gameObject());
      BlindBoxItemCtrl* box = view->_blindBox.Get();
      if (box && box->gameObject().activeSelf() && !box->IsOpen()) {
        ui_.Tap(at);
        ui_.Tap(at);
        harness_.Seconds(2.0f);
        continue;
      }
      if (view->Item()->HasBox() && !view->IsOpen()) {
        ui_.Tap(at);
        harness_.Seconds(0.7f);
        continue;
      }
      const int step = view->CurStep();
      ui_.Press(at);
      for (int i = 1; i <= 10; ++i) ui_.MoveTo(engine::Vector2::Lerp(at, to, i / 10.0f));
      for (float t = 0; t < 4.0f && view->CurStep() == step && !view->IsDone(); t += 1.0f / 60.0f)
        ui_.MoveTo(to + engine::Vector2(static_cast<int>(t * 60) % 2 ? 1.0f : 0.0f, 0));
      ui_.Release(to);
      harness_.Seconds(1.2f);  // the character finishes its bite
    }
    return Require(view->IsDone(), "a product eaten: " + view->Item()->name());
  }
  // Taps on the sea whenever the hook may shoot, until the catch popup is up; the shots taken.
  int FishUntilCatch() {
    auto fisher = [] { return Ui()->Get<FishingEvent>()->Fisher(); };
    auto layer = [] { return Ui()->Get<CaughtFishLayer>(); };
    for (int shot = 1; shot <= 40; ++shot) {
      if (!harness_.FramesUntil([&] { return fisher()->isFishing; }, 6.0f)) break;
      harness_.Seconds(Uniform(0.0f, 1.2f));  // the hook swings: when it shoots picks the catch
      ui_.Tap({540, 300});
      harness_.FramesUntil([&] { return fisher()->isFishing || Shown(layer()); }, 5.0f);
      if (Shown(layer())) {
        harness_.Seconds(0.4f);  // the popup's fade
        return shot;
      }
    }
    ADD_FAILURE() << "no catch in 40 shots";
    return 0;
  }

  // The round: the basket pressed and dragged under the falling eggs until the round has ended.
  // Each round follows one seeded way: the lowest egg, or golden and double eggs first, at a
  // seeded speed; bombs are never chased. Some rounds stop chasing at a few eggs and step aside
  // from the eggs after that (a normal egg). When the time is up, more time after a video or not.
  bool CatchEggs() {
    ScreenMiniGame* round = EggCatch()->ScreenMiniGame();
    CharacterBasketCtrl* basket = EggCatch()->_characterBasketCtrl.Get();
    if (!Require(harness_.FramesUntil([round, basket] { return Shown(round) && basket->CanControl(); }, 8.0f),
                 "the falling-egg round"))
      return false;
    const bool rich = Chance(0.5);
    const float speed = Uniform(14.0f, 40.0f);  // screen pixels a frame
    Chose(rich ? "Easter/golden and double eggs first" : "Easter/the lowest egg first");
    const int enough = Chance(0.3) ? 2 + static_cast<int>(random_() % 8) : 1 << 30;
    if (enough < 1 << 30) Chose("Easter/a few eggs");
    auto* timeout = Ui()->Get<EasterTimeoutPopup>();
    auto* layer = Ui()->Get<EasterRewardLayer>();
    bool pressed = false;
    int caught = 0;
    for (int frame = 0; frame < 80 * 60 && !Shown(layer); ++frame) {
      if (Shown(timeout)) {  // the clock stands while the dialog is open
        if (pressed) ui_.Release();
        pressed = false;
        const bool more = Chance(0.5);
        Chose(more ? "Easter/more time after a video" : "Easter/time up");
        if (!ClickWhenReachable(more ? timeout->_continueBtn.Get() : timeout->_noThanksBtn.Get(),
                                "the time-up answer") ||
            !Require(harness_.FramesUntil([timeout] { return !Shown(timeout); }, 4.0f), "the time-up dialog closed"))
          return false;
        continue;
      }
      if (!basket->CanControl()) {  // the round is over: the egg is on its way
        if (pressed) ui_.Release();
        pressed = false;
        harness_.Frame();
        continue;
      }
      if (!pressed) {
        ui_.Press(engine::testing::UiDriver::ScreenCenterOf(basket->gameObject()));
        pressed = true;
        continue;
      }
      const engine::Vector3 at = basket->CollectPoint()->position();
      const FallEggCtrl* target = nullptr;
      bool targetRich = false;
      for (const auto& ref : round->FallingEggs()) {
        const FallEggCtrl* egg = ref.Get();
        if (!egg || !egg->gameObject().activeInHierarchy() || egg->GetComponent<CollectBoomEgg>()) continue;
        const float y = egg->transform().position().y;
        if (y < at.y - round->_collectDistance * 0.5f) continue;  // already below the basket
        const bool isRich = rich && (egg->GetComponent<CollectX2Egg>() || egg->gameObject().name() == "GoldenEgg");
        if (!target || (isRich && !targetRich) || (isRich == targetRich && y < target->transform().position().y)) {
          target = egg;
          targetRich = isRich;
        }
      }
      const int count = basket->CurrentEggCount();
      float dx = target ? std::clamp(target->transform().position().x - at.x, -speed, speed) : 0.0f;
      if (count >= enough) {  // away from the nearest egg above, whatever its kind
        const FallEggCtrl* nearest = nullptr;
        for (const auto& ref : round->FallingEggs()) {
          const FallEggCtrl* egg = ref.Get();
          if (!egg || !egg->gameObject().activeInHierarchy() || egg->transform().position().y < at.y) continue;
          if (!nearest ||
              std::fabs(egg->transform().position().x - at.x) < std::fabs(nearest->transform().position().x - at.x))
            nearest = egg;
        }
        const float away = nearest ? at.x - nearest->transform().position().x : 0.0f;
        dx = nearest && std::fabs(away) < 250.0f ? (away >= 0 ? speed : -speed) : 0.0f;
        if (at.x + dx <= basket->MinPosX() || at.x + dx >= basket->MaxPosX()) dx = -dx;  // not into a wall
      }
      ui_.MoveTo(ui_.pointer() + engine::Vector2(dx, 0.0f));
      caught += basket->CurrentEggCount() > count;
    }
    if (pressed) ui_.Release();
    Chose(caught > 0 ? "Easter/eggs caught" : "Easter/no egg caught");
    return Require(Shown(layer), "the round's end");
  }

  // Closes the dialogs that come up over home (the level-up, an unlock, a notice) by their X.
  void CloseDialogs(float seconds = 1.5f) {
    for (float t = 0; t < seconds; t += 0.1f) {
      if (Shown(Ui()->LevelUpPanel())) {  // a new level, reached on the way
        Chose("level up");
        ui_.Click("Canvas/LevelUpPanel/Popup/HideBtn");
        harness_.Seconds(0.8f);
      }
      Popup* open = Popup::GetLastActivePopup();
      engine::Button* hide = open ? open->HideBtn() : nullptr;
      if (hide && hide->gameObject().activeInHierarchy() && hide->IsInteractable()) {
        ui_.Click(&hide->gameObject());
        harness_.Seconds(0.8f);
      }
      harness_.Seconds(0.1f);
    }
  }

 private:
  int Failures() const {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()
                                              ? ::testing::UnitTest::GetInstance()->current_test_info()->result()
                                              : &::testing::UnitTest::GetInstance()->ad_hoc_test_result();
    int n = 0;
    for (int i = 0; i < result->total_part_count(); ++i) n += result->GetTestPartResult(i).failed();
    return n;
  }
  static bool Require(bool condition, const std::string& what) {
    if (!condition) ADD_FAILURE() << "not reached: " << what;
    return condition;
  }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }
  template <class T>
  const T& OneOf(const std::vector<T>& options) {
    return options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(random_)];
  }
  void Chose(const std::string& what) { ++choices_[what]; }
  // A tap on the object at the path; a failure names what the tap reached instead.
  bool Click(const std::string& path) {
    engine::GameObject* target = engine::testing::UiDriver::Find(path);
    std::string covered;
    if (target) {
      engine::GameObject* top =
          engine::EventSystem::current().Raycast(engine::testing::UiDriver::ScreenCenterOf(*target)).gameObject.Get();
      if (top && !top->transform().IsChildOf(&target->transform())) covered = " (covered by " + top->path() + ")";
    }
    return Require(ui_.Click(target), path + covered);
  }
  bool Click(engine::Component* c) { return c ? Click(c->gameObject().path()) : Require(false, "a button"); }
  static bool Active(const std::string& path) {
    engine::GameObject* o = engine::testing::UiDriver::Find(path);
    return o && o->activeInHierarchy();
  }

  bool HomeReady() {
    if (!Require(harness_.FramesUntil([] { return HomeShown(); }, 8.0f), "home")) return false;
    harness_.Seconds(0.5f);
    CloseDialogs();
    return Require(Popup::ActivePopups().empty(), "home without a dialog");
  }
  bool BackHome(float seconds = 8.0f) {
    if (!Require(harness_.FramesUntil([] { return HomeShown(); }, seconds), "home")) return false;
    harness_.Seconds(1.0f);
    CloseDialogs();
    return true;
  }

  // --- cooking: the kitchens, the live stream and the finished screen ---

  // The slots of a picker a player may take now: shown, at the player's level, free or owned,
  // or for coins the player has.
  static std::vector<DecorItemSlot*> Usable(DecorItemSelectionLayout* picker) {
    std::vector<DecorItemSlot*> usable;
    for (const auto& ref : picker->Slots()) {
      DecorItemSlot* slot = ref.Get();
      if (!slot || !slot->gameObject().activeInHierarchy() || !slot->Info() || !slot->EnoughLevel()) continue;
      if (slot->_adsIcon && slot->_adsIcon->gameObject().activeInHierarchy()) continue;
      engine::Transform* tag = slot->_priceTxt ? slot->_priceTxt->transform().parent() : nullptr;
      if (tag && tag->gameObject().activeInHierarchy() && UserData::Instance().GetCoin() < slot->Info()->Price)
        continue;
      usable.push_back(slot);
    }
    return usable;
  }
  // A usable slot: the viewer's requested item of that kind when wanted and usable, else any.
  std::string Choose(DecorItemSelectionLayout* picker, const std::string& kind, bool wantRequest) {
    const std::vector<DecorItemSlot*> usable = Usable(picker);
    if (usable.empty()) return {};
    DecorItemSlot* chosen = OneOf(usable);
    if (wantRequest) {
      for (const DecorItemSO* requested : DataCache::RequestInfo().Items)
        for (DecorItemSlot* slot : usable)
          if (requested && slot->Info() == requested) chosen = slot;
    }
    Chose(kind + "/" + chosen->Info()->name());
    return chosen->Info()->name();
  }
  bool WaitForSlots(DecorItemSelectionLayout* picker) {
    return Require(harness_.FramesUntil([picker] { return !Usable(picker).empty(); }, 4.0f), "a usable slot");
  }

  bool PlayKitchen() {
    if (!Click("Canvas/HomePanel/Modes/StartBtn")) return false;
    if (!Require(harness_.FramesUntil([] { return Shown(Ui()->PreCooking()); }, 4.0f), "the pre-cooking screen"))
      return false;
    harness_.Seconds(1.5f);
    auto* offer = Ui()->Get<SpecialLevelPopup>();
    GamePlayMode mode = GamePlayMode::Jelly;
    if (Shown(offer)) {
      harness_.Seconds(0.8f);
      if (dishes_.size() < 3 || Chance(0.85)) {  // taken while a dish has not come up yet
        if (!Click(offer->_acceptBtn.Get())) return false;
        if (!Require(harness_.FramesUntil(
                         [] { return Shown(Ui()->MakeGelato()) || Shown(Ui()->Get<MakeHamburgerPanel>()); }, 4.0f),
                     "a special kitchen"))
          return false;
        mode = Shown(Ui()->MakeGelato()) ? GamePlayMode::Gelato : GamePlayMode::Hamburger;
      } else {
        Chose("special/skipped");
        if (!Click(offer->_skipBtn.Get())) return false;
        harness_.Seconds(0.8f);
      }
    }
    const bool meetRequest = Chance(0.5);
    bool ok = false;
    if (mode == GamePlayMode::Jelly) {
      engine::Button* make = Ui()->PreCooking()->_makeJellyBtn.Get();
      if (!Require(make && harness_.FramesUntil(
                               [make] { return make->interactable() && make->gameObject().activeInHierarchy(); }, 8.0f),
                   "the make button"))
        return false;
      if (!Click(make) ||
          !Require(harness_.FramesUntil([] { return Shown(Ui()->MakeJelly()); }, 4.0f), "the jelly kitchen"))
        return false;
      harness_.Seconds(0.6f);
      ok = MakeJelly(meetRequest);
    } else {
      harness_.Seconds(0.6f);
      ok = mode == GamePlayMode::Gelato ? MakeGelato(meetRequest) : MakeHamburger(meetRequest);
    }
    ++dishes_[mode];
    return ok && StreamAndFinish();
  }

  bool MakeJelly(bool meetRequest) {
    kitchen::JellyPlayer jelly{harness_, ui_};
    DecorItemSelectionLayout* picker = Ui()->MakeJelly()->DecorSelection();
    const int failures = Failures();
    harness_.Seconds(0.4f);
    if (!WaitForSlots(picker)) return false;
    jelly.ChooseMold(Choose(picker, "jelly/mold", meetRequest));
    harness_.Seconds(0.9f);
    if (!WaitForSlots(picker)) return false;
    jelly.PourWater(Choose(picker, "jelly/water", meetRequest));
    jelly.Cool();
    jelly.TurnOut();
    harness_.Seconds(0.9f);
    if (!WaitForSlots(picker)) return false;
    jelly.Pick(Choose(picker, "jelly/topping", meetRequest));
    jelly.Done();
    harness_.Seconds(0.9f);
    if (!WaitForSlots(picker)) return false;
    const std::string sprinkles = Choose(picker, "jelly/sprinkles", false);
    jelly.Pick(sprinkles);
    jelly.Done();
    harness_.Seconds(0.5f);
    if (sprinkles != "blink0") jelly.ShakeJar(2.3f);
    return Failures() == failures;
  }
  bool MakeGelato(bool meetRequest) {
    kitchen::SpecialLevelPlayer special{harness_, ui_};
    MakeGelatoPanel* panel = Ui()->MakeGelato();
    const int failures = Failures();
    for (int step = 0; step < 10 && Shown(panel) && !Shown(Ui()->Completed()); ++step) {
      harness_.Seconds(0.4f);
      if (Shown(Ui()->Completed())) break;
      if (!WaitForSlots(panel->DecorSelection())) return false;
      special.Pick(panel->DecorSelection(),
                   Choose(panel->DecorSelection(), "gelato/" + std::to_string(panel->CurStep()), meetRequest));
      special.Confirm(panel->DoneBtn());
      harness_.FramesUntil(
          [panel] { return !Shown(panel) || Shown(Ui()->Completed()) || !Usable(panel->DecorSelection()).empty(); },
          2.0f);
    }
    return Failures() == failures;
  }
  bool MakeHamburger(bool meetRequest) {
    kitchen::SpecialLevelPlayer special{harness_, ui_};
    MakeHamburgerPanel* panel = Ui()->Get<MakeHamburgerPanel>();
    const int failures = Failures();
    for (int layer = 0; layer < 12 && Shown(panel) && !Shown(Ui()->Completed()); ++layer) {
      harness_.Seconds(0.4f);
      if (Shown(Ui()->Completed()) || !Shown(panel)) break;
      if (!WaitForSlots(panel->DecorSelection())) return false;
      const int step = panel->CurStep();
      special.Pick(panel->DecorSelection(),
                   Choose(panel->DecorSelection(), "hamburger/" + std::to_string(step), meetRequest));
      if (step == 5) {  // the sauce: the bottle comes in, then pours while the finger drags
        harness_.Seconds(1.0f);
        special.Confirm(panel->DoneBtn());
        for (int i = 0; i < 8 && panel->CurStep() == 5; ++i) special.DragFor(1.0f);
        if (!Require(panel->CurStep() == 6, "the sauce poured")) return false;
        continue;
      }
      special.Confirm(panel->DoneBtn());
    }
    return Failures() == failures;
  }

  // From the completed screen through the live stream (every copy eaten by the finger) to the
  // finished screen, its reward taken after the video or plain, and home.
  bool StreamAndFinish() {
    if (!Require(harness_.FramesUntil([] { return Shown(Ui()->Completed()); }, 6.0f), "the completed screen") ||
        !Require(harness_.FramesUntil([] { return Shown(Ui()->GamePlayLive()); }, 6.0f), "the live stream"))
      return false;
    harness_.Seconds(0.8f);
    GamePlayLivePanel* live = Ui()->GamePlayLive();
    auto* machine = live->GetComponentInChildren<StateMachine>();
    if (!Require(machine != nullptr, "the eating character")) return false;
    const engine::Vector3 mouth = machine->Character()->MPoint()->position();
    for (const auto& copy : live->MukbangItems()) {
      ItemMukbang* item = copy.Get();
      for (int bite = 0; bite < 12 && item && !item->IsDone(); ++bite)
        if (!Bite(item, mouth)) break;
      if (!Require(item && item->IsDone(), "a copy eaten")) return false;
    }
    FinishedPanel* finished = Ui()->FinishedPanel();
    if (!Require(harness_.FramesUntil([finished] { return Shown(finished); }, 6.0f), "the finished screen"))
      return false;
    harness_.Seconds(1.0f);
    CloseDialogs(0.3f);
    const bool claim = Chance(0.5);
    Chose(claim ? "finished/claim" : "finished/plain");
    if (!Click(claim ? finished->_claimBtn.Get() : finished->_noThankBtn.Get())) return false;
    return BackHome();
  }

  // --- seafood ---

  bool PlaySeafood() {
    auto panel = [] { return Ui()->Get<MakeSeaFoodPanel>(); };
    auto layer = [] { return Ui()->Get<CaughtFishLayer>(); };
    if (!Click("Canvas/HomePanel/Modes/SeafoodBtn") ||
        !Require(harness_.FramesUntil([&] { return Shown(panel()) && !HomeShown(); }, 4.0f), "the sea"))
      return false;
    for (int back = Chance(0.4) ? 1 : 0; back > 0; --back) {  // a catch thrown back
      if (!Require(FishUntilCatch() > 0, "a catch")) return false;
      Chose("fish/thrown back");
      if (!Click(layer()->reselectBtn.Get()) ||
          !Require(harness_.FramesUntil([&] { return !Shown(layer()); }, 2.0f), "the catch thrown back"))
        return false;
    }
    if (!Require(FishUntilCatch() > 0, "a catch")) return false;
    Fish* caught = Ui()->Get<FishingEvent>()->Fisher()->CurrentFish();
    if (!Require(caught && caught->fishSO, "the caught fish")) return false;
    Chose("fish/" + caught->fishSO->Name);
    if (!Click(layer()->cookNowBtn.Get()) ||
        !Require(harness_.FramesUntil(
                     [&] { return Shown(panel()->CookFishPanel()) && !Shown(Ui()->Get<FishingEvent>()); }, 4.0f),
                 "the seafood kitchen"))
      return false;
    const std::string cook = "Canvas/MakeSeaFoodPanel/CookFishPanel/CookPanel/";
    auto stepIs = [&](int step) {
      return Require(harness_.FramesUntil([&] { return panel()->CurrentStep() == step; }, 8.0f),
                     "seafood step " + std::to_string(step));
    };
    if (!Click(cook + "Kettle") || !stepIs(1) ||
        !Require(harness_.FramesUntil([&] { return Shown(panel()->FishHand()); }, 2.0f), "the fish in hand") ||
        !Click(cook + "FishBtn") || !stepIs(2) || !Click(cook + "Bowl") || !stepIs(3) || !Click(cook + "Stove") ||
        !stepIs(4))
      return false;
    engine::GameObject* toppings =
        engine::testing::UiDriver::Find("Canvas/MakeSeaFoodPanel/CookFishPanel/FoodPresentation/Toppings");
    std::vector<engine::GameObject*> shown;
    if (toppings)
      for (engine::GameObject* t : toppings->Children())
        if (t->activeInHierarchy()) shown.push_back(t);
    if (!Require(!shown.empty(), "a seafood topping")) return false;
    engine::GameObject* topping = OneOf(shown);
    Chose("seafood topping/" + topping->name());
    if (!Require(ui_.Click(topping), "the topping") || !Click(panel()->DoneToppingBtn())) return false;
    return StreamAndFinish();
  }

  // --- supermarket ---

  static std::string Shop() { return "Canvas/SupermarketPanel/"; }
  bool PlaySupermarket() {
    int cheapest = 1 << 30;
    for (const char* p : {"chips", "cola", "donut"})
      cheapest = std::min(cheapest, SupermarketItemData::GetItem(p)->GetPrice());
    if (UserData::Instance().GetCoin() < 3 * cheapest + 200) {
      Chose("supermarket/too few coins");
      return true;  // not enough for a basket of three: the visit is left for later
    }
    if (!Click("Canvas/HomePanel/Modes/SpmkBtn") ||
        !Require(harness_.FramesUntil([] { return Ui()->DoorPanel()->gameObject().activeSelf(); }, 3.0f), "the door"))
      return false;
    harness_.Seconds(0.5f);
    if (!Click("Canvas/DoorPanel/TapOpen") ||
        !Require(harness_.FramesUntil([] { return Shown(Ui()->Supermarket()); }, 3.0f), "the shop"))
      return false;
    harness_.Seconds(1.0f);
    SupermarketPanel* shop = Ui()->Supermarket();
    // Products from the first page's shelves while the coins cover the basket and a margin.
    const std::optional<int> basket =
        FillBasket(*shop, Shop() + "Shelves/Viewport/Content/Page0", 3 + static_cast<int>(random_() % 4), "product/");
    if (!basket || !Require(shop->Basket()->PickNum() >= 3, "a basket of three")) return false;
    const int total = *basket;
    if (UserData::Instance().GetCoin() >= total + 1500 && Chance(0.4)) {
      // The sale page: the first sale product and a combo, for coins or after a video.
      if (!Click(Shop() + "Arrows/Right")) return false;
      harness_.Seconds(1.0f);
      ShelfSaleCtrl* sale = shop->GetComponentInChildren<ShelfSaleCtrl>(true);
      if (Shown(sale->_slots[0].Get())) {
        Chose("supermarket/sale");
        if (!Click(sale->_slots[0].Get())) return false;
        harness_.Seconds(0.8f);
      }
      const std::size_t stand = random_() % sale->_saleCombos.size();
      if (Shown(sale->_saleCombos[stand].Get())) {
        if (!Click(sale->_saleCombos[stand].Get())) return false;
        harness_.Seconds(0.8f);
        BuyComboPopup* dialog = Ui()->Get<BuyComboPopup>();
        const bool coins = Chance(0.5);
        Chose(coins ? "supermarket/combo for coins" : "supermarket/combo after a video");
        if (!Click(coins ? dialog->_leftOptionBtn.Get() : dialog->_rightOptionBtn.Get())) return false;
        harness_.Seconds(2.0f);
      }
      if (Chance(0.5)) {
        Chose("supermarket/lucky dessert");
        for (int i = 0; i < 2; ++i) {
          if (!Click(Shop() + "Arrows/Right")) return false;
          harness_.Seconds(0.9f);
        }
        if (!Click(Shop() + "Shelves/Viewport/Content/Page3/Lucky/PlayBtn")) return false;
        harness_.Seconds(3.0f);
      }
      CloseDialogs(0.5f);
    }
    if (!Click(Shop() + "Bottom/DoneBtn") ||
        !Require(harness_.FramesUntil([] { return Shown(Ui()->PayPanel()); }, 3.0f), "the self-checkout"))
      return false;
    harness_.Seconds(1.0f);
    if (!PayAtTheMachine() ||
        !Require(harness_.FramesUntil([] { return Shown(Ui()->SupermarketLive()); }, 5.0f), "the supermarket stream"))
      return false;
    harness_.Seconds(1.0f);
    for (const auto& view : Ui()->SupermarketLive()->_itemMukbangs)
      if (view->gameObject().activeSelf() && !Feed(view.Get())) return false;
    EndLivePanel* end = Ui()->EndLive();
    if (!Require(harness_.FramesUntil([end] { return Shown(end); }, 5.0f), "the supermarket end screen")) return false;
    harness_.Seconds(1.0f);
    CloseDialogs(0.3f);
    const bool claim = Chance(0.5);
    Chose(claim ? "supermarket/claim" : "supermarket/plain");
    return Click(claim ? end->_claimBtn.Get() : end->_noThankBtn.Get()) && BackHome();
  }

  // --- part-time job ---

  bool PlayPartTimeJob() {
    const std::string panel = "Canvas/PartTimeJobPanel";
    PartTimeJobPanel* job = Ui()->PartTimeJob();
    if (!Click("Canvas/HomePanel/Buttons/PartimeJobBtn")) return false;
    harness_.Frames(2);
    if (!Require(job->gameObject().activeSelf(), "the part-time job")) return false;
    harness_.Seconds(0.6f);  // the instructions pop in
    if (!Click(panel + "/HowToPlayPopup/Popup/StartBtn")) return false;
    harness_.Seconds(1.0f);
    auto waitForOrder = [&] {
      return harness_.FramesUntil([job] { return job->canPick && job->currentCup->currentIndex == 0; }, 5.0f);
    };
    for (int cup = 0; cup < 20 && !Active(panel + "/FinishPanel"); ++cup) {
      if (!Require(waitForOrder(), "an order")) return false;
      PartTimeJobPanel::Recipe order = job->exampleCup->currentIndexTopping;
      if (Chance(0.15)) {  // a cup made in the wrong order
        Chose("part-time/wrong cup");
        if (order[0] == order[2]) order[0] = order[0] % 3 + 1;
        else std::swap(order[0], order[2]);
      }
      for (int t : order)
        if (!Click(panel + "/Topping" + std::to_string(t))) return false;
      harness_.FramesUntil([job] { return !job->currentCup->Animating(); }, 3.0f);
    }
    if (!Require(Active(panel + "/FinishPanel"), "the part-time pay-out")) return false;
    harness_.Seconds(3.1f);
    CloseDialogs(0.3f);
    const bool doubled = Chance(0.5);
    Chose(doubled ? "part-time/doubled" : "part-time/plain");
    if (!Click(panel + (doubled ? "/FinishPanel/Popup/X2Btn" : "/FinishPanel/Popup/ClaimBtn"))) return false;
    return BackHome();
  }

  // --- gacha ---

  bool PlayGacha() {
    GachaPopup* gacha = Ui()->GachaPopup();
    if (!Click("Canvas/HomePanel/Buttons/GachaBtn")) return false;
    harness_.Seconds(1.0f);
    if (!Require(gacha->gameObject().activeSelf(), "the gacha wheel")) return false;
    const int left = GachaPopup::NUMBER_SPIN_MAX_PER_DAY - GachaPopup::NUMBER_SPIN_TODAY();
    const int spins = left > 0 ? 1 + static_cast<int>(random_() % static_cast<unsigned>(left)) : 0;
    for (int i = 0; i < spins; ++i) {
      if (!Click("Canvas/GachaPopup/Popup/SpinBtn")) return false;
      harness_.Seconds(1.0f);  // a video, when one is asked, closes in this time
      harness_.FramesUntil([gacha] { return !gacha->Spinning(); }, 10.0f);
      harness_.Frames(2);
      if (!Require(gacha->popupClaimRewardGacha->gameObject().activeSelf(), "the gacha prize")) return false;
      Chose("gacha/spin " + std::to_string(GachaPopup::NUMBER_SPIN_TODAY()));
      if (!Click("Canvas/PopupClaimRewardGacha/Popup/ClaimBtn")) return false;
      harness_.Seconds(1.5f);
    }
    if (!Click("Canvas/GachaPopup/Popup/HideBtn")) return false;
    harness_.Seconds(1.0f);
    return BackHome();
  }

  // --- decor shop ---

  bool PlayDecorShop() {
    DecorPanel* shop = Ui()->Decor();
    if (!Click("Canvas/HomePanel/Buttons/DecorBtn")) return false;
    harness_.Seconds(1.5f);
    if (!Require(Shown(shop), "the decor shop")) return false;
    const std::vector<std::string> tabs{"skin", "pet", "bg", "table", "decor"};
    const std::string tab = OneOf(tabs);
    if (!Click("Canvas/DecorPanel/Frame/Tabs/" + tab)) return false;
    harness_.Seconds(0.3f);
    ListItemDecorController* list = engine::FindObjectOfType<ListItemDecorController>(true);
    // A cell to wear (owned or free) or to buy with the coins at hand.
    std::vector<ItemDecor*> cells;
    for (const auto& ref : list->listItemDecor) {
      ItemDecor* cell = ref.Get();
      if (!Shown(cell)) continue;
      const bool buy = Reachable(cell->buttonBuy.Get()) && Shown(cell->priceTag.Get()) &&
                       std::atoi(cell->textPrice->text().c_str()) <= UserData::Instance().GetCoin();
      if (buy || Reachable(cell->buttonOwner.Get())) cells.push_back(cell);
    }
    if (!cells.empty()) {
      ItemDecor* cell = OneOf(cells);
      if (Reachable(cell->buttonOwner.Get())) {
        Chose("decor shop/wear " + tab);
        if (!Click(cell->buttonOwner.Get())) return false;
        harness_.Seconds(0.8f);
      } else {
        Chose("decor shop/buy " + tab);
        if (!Click(cell->buttonBuy.Get())) return false;
        harness_.Seconds(0.8f);
        if (!Click("Canvas/ConfirmBuyPopup/Popup/BuyBtn")) return false;
        harness_.Seconds(0.8f);
        if (tab == "pet" && Active("Canvas/CertPopup")) {  // the pet's first certificate
          harness_.Seconds(2.5f);
          if (!Click("Canvas/CertPopup/Popup/ConfirmBtn")) return false;
          harness_.Seconds(0.8f);
        }
      }
    }
    CloseDialogs(0.3f);
    if (!Click("Canvas/DecorPanel/Frame/CloseBtn")) return false;
    harness_.Seconds(1.5f);
    return BackHome();
  }

  // --- decoration room ---

  bool PlayDecorRoom() {
    using Mode = DecorRoomModePanel::HUDRoomMode;
    auto panel = [] { return Ui()->Get<DecorRoomModePanel>(); };
    const std::string hud = "Canvas/DecorRoomModePanel/";
    auto inRoom = [&] {
      return Shown(panel()) && panel()->CurrentRoom() && panel()->CurrentMode() == Mode::HUD &&
             !Ui()->Get<UIBlocker>()->GetComponent<engine::Image>()->raycastTarget() &&
             !Active("Canvas/TransitionPanel") && panel()->Character()->CurState() == "idle";
    };
    auto backHome = [&] { return HomeShown() && !panel()->gameObject().activeSelf(); };
    auto settled = [&] { return harness_.FramesUntil(inRoom, 10.0f); };
    if (!Click("Canvas/HomePanel/Buttons/DecorRoomBtn")) return false;
    harness_.Seconds(1.0f);  // the entry walk begins behind the blocker
    if (!Require(settled(), "the decoration room")) return false;
    harness_.Seconds(1.0f);
    RoomCtrl* room = panel()->CurrentRoom();
    if (!room->IsFullProcess()) {
      if (!Click(hud + "BottomBar/DecorateBtn")) return false;
      harness_.Seconds(1.0f);
      DecorRoomProcessPopup* offer = Ui()->Get<DecorRoomProcessPopup>();
      const int price = std::atoi(offer->_priceTxt->text().c_str());
      if (price <= UserData::Instance().GetCoin() && Chance(0.8)) {
        if (!Click("Canvas/DecorRoomProcessPopup/Popup/BuyBtn") ||
            !Require(
                harness_.FramesUntil(
                    [] { return Ui()->Get<DecorRoomMode::SelectDecorItemPopup>()->gameObject().activeSelf(); }, 5.0f),
                "the furniture picker"))
          return false;
        harness_.Seconds(1.0f);
        std::vector<engine::GameObject*> variants;  // the piece's looks the picker shows
        for (engine::GameObject* slot :
             engine::testing::UiDriver::Find("Canvas/SelectDecorItemPopup/Popup/Slots")->Children())
          if (slot->activeInHierarchy() &&
              engine::testing::UiDriver::IsHitAt(*slot, engine::testing::UiDriver::ScreenCenterOf(*slot)))
            variants.push_back(slot);
        if (!Require(!variants.empty(), "a look of the piece")) return false;
        engine::GameObject* variant = OneOf(variants);
        Chose("room/" + offer->_itemNameTxt->text() + " " + variant->name());
        if (!Click(variant->path())) return false;
        harness_.Frames(2);
        if (!Click("Canvas/SelectDecorItemPopup/Popup/HideBtn")) return false;
        harness_.Seconds(1.0f);
        if (!Click(hud + "ConfirmEditBtn")) return false;
        harness_.Seconds(1.5f);
      } else {
        Chose("room/offer declined");
        CloseDialogs(0.3f);
      }
    } else {
      Chose("room/full");
    }
    if (Chance(0.5)) {  // the room dragged: the character walks back to its place
      // A drag that starts and ends on a door goes through it, as a tap does: to the room behind
      // it, or home through the way out.
      RoomCtrl* before = panel()->CurrentRoom();
      ui_.Drag({540, 960}, {540 + Uniform(-400, 400), 960}, 20);
      if (!Require(harness_.FramesUntil([&] { return inRoom() || backHome(); }, 10.0f), "the room after the drag"))
        return false;
      if (backHome()) {
        Chose("room/out through the door");
        return BackHome();
      }
      if (panel()->CurrentRoom() != before) Chose("room/through a door");
    }
    if (!Click(hud + "TopBar/BackBtn") || !Require(harness_.FramesUntil(backHome, 8.0f), "home from the room"))
      return false;
    return BackHome();
  }

  // --- daily missions and login ---

  bool PlayMissions() {
    if (!Click("Canvas/HomePanel/Buttons/DailyMissionBtn")) return false;
    harness_.Seconds(1.0f);
    if (!Require(Shown(Ui()->Get<DailyMissionPopup>()), "the daily missions")) return false;
    std::vector<engine::GameObject*> open;
    for (engine::GameObject* row : engine::testing::UiDriver::Find("Canvas/DailyMissionPopup/Popup/Rows")->Children()) {
      engine::GameObject* skip = row->FindChild("SkipBtn");
      if (row->activeInHierarchy() && skip && skip->activeInHierarchy()) open.push_back(skip);
    }
    if (!open.empty() && Chance(0.5)) {
      Chose("missions/skipped");
      if (!Require(ui_.Click(OneOf(open)), "a mission's skip")) return false;
      harness_.Seconds(1.0f);
    }
    auto* claim = engine::testing::UiDriver::Find("Canvas/DailyMissionPopup/Popup/ClaimBtn");
    if (claim && claim->activeInHierarchy() && claim->GetComponent<engine::Button>()->IsInteractable()) {
      Chose("missions/claimed");
      if (!Require(ui_.Click(claim), "the missions' claim")) return false;
      harness_.Seconds(2.0f);
    }
    CloseDialogs(0.3f);
    if (Shown(Ui()->Get<DailyMissionPopup>()) && !Click("Canvas/DailyMissionPopup/Popup/HideBtn")) return false;
    harness_.Seconds(1.0f);
    return BackHome();
  }

  static constexpr const char* kEasterLoginBtn = "Canvas/HomePanel/EasterLoginBtn";
  static constexpr const char* kEasterEventBtn = "Canvas/HomePanel/EasterEventBtn";
  static constexpr const char* kNoelLoginBtn = "Canvas/HomePanel/XMasButtons/NoelLoginBtn";
  static constexpr const char* kXMasSpmkBtn = "Canvas/HomePanel/XMasButtons/XMasSpmkBtn";
  bool PlayEasterLogin() {
    if (!Click(kEasterLoginBtn)) return false;
    harness_.Seconds(1.0f);
    if (!Require(Active("Canvas/EasterLoginPopup/Popup"), "the Easter login")) return false;
    auto* claim = engine::testing::UiDriver::Find("Canvas/EasterLoginPopup/Popup/ClaimBtn");
    if (claim && claim->activeInHierarchy() && claim->GetComponent<engine::Button>()->interactable()) {
      Chose("Easter login/claimed");
      if (!Require(ui_.Click(claim), "the Easter login's claim") ||
          // The claim closes the dialog once its save is written on a worker: time for a loaded machine.
          !Require(harness_.FramesUntil([] { return !Active("Canvas/EasterLoginPopup"); }, 30.0f),
                   "the Easter login stamped and closed"))
        return false;
    }
    CloseDialogs(0.5f);
    if (!Require(!Active("Canvas/EasterLoginPopup/Popup"), "the Easter login closed")) return false;
    return BackHome();
  }

  // --- Easter: the egg-catch panel, a falling-egg round, its egg hatched in a nest and paid ---

  static EasterEventCtrl* Easter() {
    HolidayEventManager* events = HolidayEventManager::Instance();
    return events ? events->GetEvent<EasterEventCtrl>() : nullptr;
  }
  static EasterEventPanel* EggCatch() { return Ui()->Get<EasterEventPanel>(); }
  // The panel's start screen shown and its start button answering (past the transition and intro).
  bool StartScreenReady() {
    return Require(harness_.FramesUntil(
                       [] {
                         ScreenStartGame* start = EggCatch()->ScreenStartGame();
                         return Shown(start) && Reachable(start->_startBtn.Get()) &&
                                start->_startBtn->IsInteractable() && !Shown(EggCatch()->ScreenMiniGame());
                       },
                       8.0f),
                   "the egg-catch start screen");
  }
  // A dialog's button once the dialog has opened and the button can be tapped.
  bool ClickWhenReachable(engine::Button* button, const std::string& what, float seconds = 4.0f) {
    return Require(button && harness_.FramesUntil([button] { return Reachable(button) && button->IsInteractable(); },
                                                  seconds),
                   what) &&
           Click(button);
  }

  bool PlayEaster() {
    EasterEventCtrl* easter = Easter();
    // The record is read on a worker: time for a loaded machine.
    if (!Require(easter && harness_.FramesUntil([easter] { return easter->IsLoaded(); }, 30.0f), "the Easter record"))
      return false;
    if (!Click(kEasterEventBtn) || !StartScreenReady()) return false;
    ScreenStartGame* start = EggCatch()->ScreenStartGame();
    if (!easter->CanTakeEgg()) {  // every nest taken: the start says so and leads to the nests
      Chose("Easter/nests full");
      auto* full = Ui()->Get<EasterOutOfSlotPopup>();
      if (!Click(start->_startBtn.Get()) || !ClickWhenReachable(full->_removeBtn.Get(), "the out-of-slot answer") ||
          !OpenEveryNest() || !Click(Ui()->Get<HatchingPanel>()->_eggCatchBtn.Get()) || !StartScreenReady())
        return false;
    }
    if (easter->GetHeartAmount() == 0) {
      auto* refill = Ui()->Get<RefillHeartPopup>();
      if (!Click(start->_startBtn.Get())) return false;
      if (Chance(0.25)) {
        Chose("Easter/no heart, home");
        if (!ClickWhenReachable(refill->HideBtn(), "the refill's close") ||
            !Require(harness_.FramesUntil([refill] { return !Shown(refill); }, 3.0f), "the refill closed"))
          return false;
        return LeaveEaster();
      }
      Chose("Easter/hearts after a video");
      if (!ClickWhenReachable(refill->_refillBtn.Get(), "the refill's video") ||
          !Require(harness_.FramesUntil([refill] { return !Shown(refill); }, 4.0f), "the refill closed") ||
          !Require(easter->GetHeartAmount() > 0, "hearts refilled"))
        return false;
    }
    const int hearts = easter->GetHeartAmount();
    const std::size_t eggs = easter->GetEggs().size();
    if (!Click(start->_startBtn.Get()) ||
        !Require(easter->GetHeartAmount() == hearts - 1,
                 "a heart spent: " + std::to_string(hearts) + " before, " + std::to_string(easter->GetHeartAmount())))
      return false;
    auto* bonus = Ui()->Get<EasterBuyBuffPopup>();
    if (!Require(harness_.FramesUntil([bonus] { return Reachable(bonus->HideBtn()); }, 4.0f), "the bonus egg offer"))
      return false;
    harness_.Frames(2);  // the coupon button follows the coupons at the end of the frame
    engine::Button* choice = bonus->HideBtn();
    if (bonus->_useBtn->IsInteractable() && Chance(0.5)) {
      Chose("Easter/bonus egg for a coupon");
      choice = bonus->_useBtn.Get();
    } else if (Chance(0.3)) {
      Chose("Easter/bonus egg after a video");
      choice = bonus->_watchAdsBtn.Get();
    } else {
      Chose("Easter/bonus egg declined");
    }
    if (!ClickWhenReachable(choice, "the bonus egg answer") || !CatchEggs()) return false;

    auto* layer = Ui()->Get<EasterRewardLayer>();
    if (!Require(harness_.FramesUntil([layer] { return Reachable(layer->_toHatchingBtn.Get()); }, 6.0f),
                 "the won egg announced") ||
        !Require(easter->GetEggs().size() == eggs + 1 && easter->GetEggs().back().NestIndex >= 0,
                 "the won egg in a nest"))
      return false;
    const std::string egg = easter->GetEggs().back().Egg;
    Chose("Easter/egg " + egg.substr(0, egg.find('|')));
    if (!Click(layer->_toHatchingBtn.Get()) || !OpenEveryNest()) return false;
    if (!Click(Ui()->Get<HatchingPanel>()->_eggCatchBtn.Get()) || !StartScreenReady()) return false;
    return LeaveEaster();
  }
  // From the start screen home by its close button.
  bool LeaveEaster() {
    ScreenStartGame* start = EggCatch()->ScreenStartGame();
    return ClickWhenReachable(start->_xBtn.Get(), "the egg-catch close button") && BackHome();
  }

  // Every egg on the hatching screen opened: a waiting one hatched by its time (sometimes, when
  // at most a minute is left) or skipped for a coupon or after a video, then pressed and its
  // reward claimed.
  bool OpenEveryNest() {
    auto* hatching = Ui()->Get<HatchingPanel>();
    if (!Require(harness_.FramesUntil(
                     [hatching] {
                       return Shown(hatching) && !hatching->_nests.empty() && Reachable(hatching->_nests[0].Get()) &&
                              Reachable(hatching->_eggCatchBtn.Get());
                     },
                     8.0f),
                 "the hatching screen"))
      return false;
    harness_.Seconds(0.5f);  // the nests' intro
    EasterEventCtrl* easter = Easter();
    auto* options = Ui()->Get<EasterEggOptionAdPopup>();
    ClaimRewardPopup* claim = Ui()->ClaimReward();
    for (const auto& ref : hatching->_nests) {
      NestCtrl* nest = ref.Get();
      if (!nest || !nest->GetUserEasterEgg()) continue;
      if (!nest->IsCompleteHatch()) {
        const float left = nest->_timeProcess ? nest->_timeProcess->CurrentValue() : 1e9f;  // seconds
        if (left <= 60.0f && Chance(0.3)) {
          Chose("Easter/hatched by time");
          if (!Require(harness_.FramesUntil([nest] { return nest->IsCompleteHatch(); }, left + 5.0f), "an egg hatched"))
            return false;
        } else {
          if (!Click(nest)) return false;
          if (!Require(harness_.FramesUntil([options] { return Reachable(options->HideBtn()); }, 3.0f),
                       "the egg's options"))
            return false;
          const bool coupon = options->_couponObj && options->_couponObj->activeInHierarchy();
          Chose(coupon ? "Easter/hatching skipped for a coupon" : "Easter/hatching skipped after a video");
          if (!ClickWhenReachable(coupon ? options->_couponBtn.Get() : options->_watchAdBtn.Get(), "the skip") ||
              !Require(
                  harness_.FramesUntil([options, nest] { return !Shown(options) && nest->IsCompleteHatch(); }, 4.0f),
                  "the egg hatched by the skip"))
            return false;
        }
      }
      const std::size_t eggs = easter->GetEggs().size();
      const int coins = UserData::Instance().GetCoin(), hearts = easter->GetHeartAmount(),
                coupons = easter->GetCouponAmount();
      const std::size_t items = UserData::Instance().GetPurchasedItems().size();
      if (!Click(nest) ||
          !Require(harness_.FramesUntil([claim] { return Shown(claim); }, 4.0f), "the hatched egg's reward") ||
          !Require(easter->GetEggs().size() == eggs - 1, "the paid egg out of the record"))
        return false;
      const char* paid = UserData::Instance().GetCoin() > coins                    ? "coins"
                         : easter->GetHeartAmount() > hearts                       ? "heart"
                         : easter->GetCouponAmount() > coupons                     ? "coupon"
                         : UserData::Instance().GetPurchasedItems().size() > items ? "item"
                                                                                   : nullptr;
      if (!Require(paid != nullptr, "the hatched egg paid")) return false;
      Chose(std::string("Easter/reward ") + paid);
      if (!ClickWhenReachable(claim->_claimBtn.Get(), "the reward's claim") ||
          !Require(harness_.FramesUntil([claim] { return !Shown(claim); }, 5.0f), "the reward claimed"))
        return false;
      harness_.Seconds(2.0f);  // the coins' flight
    }
    return true;
  }

  // --- Christmas: the login calendar, the supermarket run and the pine-tree gacha ---

  bool PlayChristmasLogin() {
    NoelLoginPopup* calendar = Ui()->NoelLoginPopup();
    if (!Click(kNoelLoginBtn) ||
        !Require(harness_.FramesUntil([calendar] { return Reachable(calendar->HideBtn()); }, 3.0f),
                 "the Christmas calendar"))
      return false;
    if (calendar->_claimBtn->IsInteractable()) {
      Chose("Christmas login/claimed");
      if (!Click(calendar->_claimBtn.Get())) return false;
      harness_.Seconds(2.0f);  // the coins' flight, or the item's dialog
      ClaimRewardPopup* claim = Ui()->ClaimReward();
      if (Shown(claim) && (!ClickWhenReachable(claim->_claimBtn.Get(), "the calendar's item claimed") ||
                           !Require(harness_.FramesUntil([claim] { return !Shown(claim); }, 3.0f), "the item claimed")))
        return false;
    }
    if (!ClickWhenReachable(calendar->HideBtn(), "the Christmas calendar's close") ||
        !Require(harness_.FramesUntil([calendar] { return !Shown(calendar); }, 3.0f), "the Christmas calendar closed"))
      return false;
    return BackHome();
  }

  // As the supermarket: products from the first page the coins cover (they are charged on the
  // stream), sometimes one from the pine-tree machine after a video; the self-checkout, the
  // stream, the end screen, then the gacha's free spin and sometimes its video spin.
  bool PlayChristmasRun() {
    int cheapest = 1 << 30;
    for (const char* p : {"chips", "cola", "donut"})
      cheapest = std::min(cheapest, SupermarketItemData::GetItem(p)->GetPrice());
    if (UserData::Instance().GetCoin() < 3 * cheapest + 200) {
      Chose("Christmas run/too few coins");
      return true;  // not enough for a basket of three: the visit is left for later
    }
    XMasSupermarketPanel* shop = Ui()->XMasSupermarketPanel();
    if (!Click(kXMasSpmkBtn) ||
        !Require(harness_.FramesUntil([shop] { return Reachable(shop->_doneBtn.Get()); }, 4.0f), "the Christmas shop"))
      return false;
    harness_.Seconds(1.0f);
    const std::string panel = "Canvas/XMasSupermarketPanel/";
    const std::optional<int> basket = FillBasket(*shop, panel + "Shelves/Viewport/Content/Page0",
                                                 3 + static_cast<int>(random_() % 3), "Christmas product/");
    if (!basket || !Require(shop->Basket()->PickNum() >= 3, "a Christmas basket of three")) return false;
    const int total = *basket;
    if (total + 200 <= UserData::Instance().GetCoin() && Chance(0.5)) {  // a pine-tree product costs at most 45
      Chose("Christmas run/pine-tree product");
      for (int i = 0; i < 2; ++i) {
        if (!Click(panel + "Arrows/Right")) return false;
        harness_.Seconds(0.9f);
      }
      const std::size_t before = shop->Basket()->Items().size();
      if (!Click(panel + "Shelves/Viewport/Content/Page2/Pinetree/PlayBtn") ||
          !Require(harness_.FramesUntil([shop, before] { return shop->Basket()->Items().size() > before; }, 4.0f),
                   "the pine-tree product in the basket"))
        return false;
      harness_.Seconds(1.0f);
    }
    auto* pay = Ui()->Get<XMasPayPanel>();
    if (!Click(shop->_doneBtn.Get()) ||
        !Require(harness_.FramesUntil([pay] { return Shown(pay); }, 3.0f), "the Christmas self-checkout"))
      return false;
    harness_.Seconds(1.0f);
    auto* live = Ui()->Get<XMasLive>();
    if (!PayAtTheMachine(pay) ||
        !Require(harness_.FramesUntil([live] { return Shown(live); }, 5.0f), "the Christmas stream"))
      return false;
    harness_.Seconds(1.0f);
    for (const auto& view : live->_itemMukbangs)
      if (view->gameObject().activeSelf() && !Feed(view.Get(), live)) return false;
    auto* end = Ui()->Get<XMasEndLivePanel>();
    if (!Require(harness_.FramesUntil([end] { return Shown(end); }, 6.0f), "the Christmas end screen")) return false;
    harness_.Seconds(1.0f);
    CloseDialogs(0.3f);
    const bool doubled = Chance(0.5);
    Chose(doubled ? "Christmas run/claim" : "Christmas run/plain");
    XMasGachaPanel* gacha = Ui()->XMasGachaPanel();
    if (!Click(doubled ? end->_claimBtn.Get() : end->_noThankBtn.Get()) ||
        !Require(harness_.FramesUntil([gacha] { return Reachable(gacha->_spinBtn.Get()); }, 8.0f),
                 "the pine-tree gacha"))
      return false;
    const bool both = Chance(0.5);
    for (int spin = 0; spin < (both ? 2 : 1); ++spin) {
      if (!Click(gacha->_spinBtn.Get()) ||
          !Require(harness_.FramesUntil([gacha] { return gacha->Spinning(); }, 3.0f), "a spin") ||
          !Require(harness_.FramesUntil([gacha] { return !gacha->Spinning(); }, 15.0f), "the spin's end"))
        return false;
      harness_.Seconds(2.5f);  // the coins' flight or the prize's dialog
      Chose("pine-tree gacha/" + gacha->Reward());
      ClaimRewardPopup* claim = Ui()->ClaimReward();
      if (Shown(claim) &&
          (!ClickWhenReachable(claim->_claimBtn.Get(), "the pine-tree prize claimed") ||
           !Require(harness_.FramesUntil([claim] { return !Shown(claim); }, 3.0f), "the prize claimed")))
        return false;
    }
    engine::Button* leave = both ? gacha->_homeBtn.Get() : gacha->_noThanksBtn.Get();
    return ClickWhenReachable(leave, "the gacha's way home") && BackHome();
  }

  bool PlayDailyLogin() {
    if (!Click("Canvas/HomePanel/Buttons/DailyBtn")) return false;
    harness_.Seconds(1.0f);
    if (!Require(Shown(Ui()->DailyLogin()), "the daily login")) return false;
    auto* claim = engine::testing::UiDriver::Find("Canvas/DailyLoginPopup/Popup/ClaimBtn");
    if (claim && claim->activeInHierarchy() && claim->GetComponent<engine::Button>()->interactable()) {
      Chose("login/claimed");
      if (!Require(ui_.Click(claim), "the login claim")) return false;
      harness_.Seconds(2.0f);
    }
    CloseDialogs(0.3f);
    if (Shown(Ui()->DailyLogin()) && !Click("Canvas/DailyLoginPopup/Popup/HideBtn")) return false;
    harness_.Seconds(1.0f);
    return BackHome();
  }

  engine::testing::Harness& harness_;
  engine::testing::UiDriver& ui_;
  std::mt19937 random_;
  std::vector<Leg> round_;
  std::map<std::string, int> choices_;
  std::map<Leg, int> played_;
  std::map<GamePlayMode, int> dishes_;
};

}  // namespace e2e
