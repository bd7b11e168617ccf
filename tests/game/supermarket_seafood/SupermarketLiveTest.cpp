// The supermarket live stream on its prefab: the table's order, each product's payout and the
// coin ledger of a stream, how products are picked and bitten, the blind box, and the hand-over
// to the end screen.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Localization.h"
#include "engine/io/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/core/DataByLevel.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/SupermarketItemData.h"
#include "game/core/UserData.h"
#include "game/supermarket_seafood/BlindBoxItemCtrl.h"
#include "game/supermarket_seafood/EndLivePanel.h"
#include "game/supermarket_seafood/SupermarketItemMukbang.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::testing::UiDriver;

// Tests change price, bonus, parameters or tool on the returned copy rather than on the item that
// GetItem looks up. The name must exist in the item data, because the lookup result is
// dereferenced at once. In these tests sale_value is the fraction taken off: cola at 20 costs 16
// with "0.2" and 10 with "0.5".
SupermarketItemSO* Product(const std::string& name, const std::string& param = "", const std::string& value = "") {
  SupermarketItemSO* copy = SupermarketItemData::Copy(*SupermarketItemData::GetItem(name));
  if (!param.empty()) copy->AddPram(param, value);
  return copy;
}

// Builds a bare canvas with the two panels instead of loading the whole scene. A test calls Open
// first, since that gives the views their products, then either drives them by pointer through ui
// or bites directly with EatUp, and lets time pass through h.
class SupermarketLiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    canvas = GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<UIManager>();
    auto* game = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The manager gets the addresses of fixture members, so the tests can pass the same reward
    // table to Payout and compare the result with what the stream really paid.
    game->_gameReward = &reward;
    reward.CoinLuckyDessert = 50;
    reward.ExpSupermarket = 40;
    reward.LiveSupermarketCoin = 120;
    // Each row is a range of followers gained. The last one, 21 to 24, is what a level past the
    // end of the table must give.
    followers.Followers = {{5, 5}, {10, 10}, {21, 24}};
    game->_dataLive = &followers;
    live = engine::InstantiatePrefab("Prefabs/Supermarket/SupermarketLivePanel", canvas)
               ->GetComponent<SupermarketLivePanel>();
    end = engine::InstantiatePrefab("Prefabs/Supermarket/EndLivePanel", canvas)->GetComponent<EndLivePanel>();
    SupermarketItemData::GetItemBlindbox();
    UserData::Instance().SetCoin(1000);
  }
  // The 0.6 seconds let the panel finish opening before a test reads or presses a view. A test
  // that opens several streams in a row hides the panel before each call.
  void Open(const std::vector<SupermarketItemSO*>& items) {
    UIManager::Instance()->ShowSupermarketLivePanel(items);
    h.Seconds(0.6f);
  }
  // The index is a place on the table, not in the basket: the panel may reorder the products, so
  // read Item() to learn which one a view holds.
  SupermarketItemMukbang* View(int i) const { return live->_itemMukbangs[static_cast<size_t>(i)].Get(); }
  // The view's product, bitten by the character until it is done.
  void EatUp(SupermarketItemMukbang* view) {
    // The cap of 20 bites makes a product that never gets done fail the checks that follow instead
    // of hanging the test.
    for (int bites = 0; bites < 20 && !view->IsDone(); ++bites) view->Consume();
  }
  engine::Vector2 IconPoint(SupermarketItemMukbang* view) const {
    return UiDriver::ScreenCenterOf(view->Icon()->gameObject());
  }

  engine::testing::Harness h;
  UiDriver ui;
  GameRewardDataSO reward;
  DataByLevel followers;
  GameObject* canvas = nullptr;
  SupermarketLivePanel* live = nullptr;
  EndLivePanel* end = nullptr;
};

TEST_F(SupermarketLiveTest, PayoutPerKindOfProduct) {
  // Donut serves only as a carrier here; its price and bonus are both overwritten, so these cases
  // don't depend on the item data.
  auto priced = [](int price, int bonus) {
    SupermarketItemSO* p = Product("donut");
    p->Price = price;
    p->BonusPercent = bonus;
    return p;
  };
  struct Case {
    const char* name;
    SupermarketItemSO* item;
    int payout;
  };
  // Fractions are dropped: 25 plus 30 % is 32.5 and pays 32. The last three kinds ignore price and
  // bonus and pay the fixed CoinLuckyDessert of 50.
  const Case cases[] = {
      {"price 25, bonus 30", priced(25, 30), 32},
      {"price 100, bonus 15", priced(100, 15), 115},
      {"price 80, bonus 15", priced(80, 15), 92},
      {"on sale: the bonus is on the sale price", Product("cola", "sale_value", "0.5"), 10},  // 10 + 5 % = 10.5
      {"lucky dessert", Product("mochi"), 50},
      {"pine-tree product", Product("xmas-candy1"), 50},
      {"blind-box prize", Product("gummy-bear"), 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SupermarketLivePanel::Payout(*c.item, &reward), c.payout);
  }
  // Mochi costs 30 and has a 10 % bonus, hence 33 when there is no table to supply the fixed 50.
  EXPECT_EQ(SupermarketLivePanel::Payout(*Product("mochi"), nullptr), 33)
      << "without a reward table a lucky dessert pays as an ordinary product";
}

// Only chips moves, from second place to first; donut, juice and cola keep the order they had in
// the basket.
TEST_F(SupermarketLiveTest, TheTableHoldsTheLargestIconsFirstInBasketOrderOtherwise) {
  SupermarketItemSO* donut = Product("donut");
  SupermarketItemSO* chips = Product("chips");  // its box is the largest icon
  SupermarketItemSO* juice = Product("juice");
  SupermarketItemSO* cola = Product("cola");
  // Every broadcast is stored as its own list, so the size check also catches a start that is
  // announced twice.
  std::vector<std::vector<SupermarketItemSO*>> started;
  // The observer has to be in place before Open, because the start is announced while the panel
  // opens.
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnSpmkStartLive,
                                       Qo::ObserverCallback::FromCallable(this, [&](const std::any& a) {
                                         // The cast needs the exact payload type; any other type
                                         // makes any_cast throw and fails the test.
                                         started.push_back(std::any_cast<std::vector<SupermarketItemSO*>>(a));
                                       }));
  Open({donut, chips, juice, cola});
  const std::vector<SupermarketItemSO*> expected{chips, donut, juice, cola};
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], expected);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(View(i)->Item(), expected[static_cast<size_t>(i)]);
  EXPECT_FALSE(View(4)->gameObject().activeSelf());
  // The bar drops by all four prices at once, to 905, while the profile keeps its 1000 until
  // products are eaten.
  EXPECT_EQ(live->_coinBarCtrl->CurrentCoin(), 1000 - (30 + 25 + 20 + 20));  // shown as paid already
  EXPECT_EQ(UserData::Instance().GetCoin(), 1000);
}

// Follows the coins product by product. Each one is charged its price and credited its payout at
// the moment it is finished, so the running total must match after every EatUp and not just at the
// end.
TEST_F(SupermarketLiveTest, EachProductIsChargedAndPaidWhenEatenThenTheEndScreenOpens) {
  const std::vector<SupermarketItemSO*> items{Product("pudding"), Product("mochi"),
                                              Product("cola", "sale_value", "0.2")};
  std::vector<SupermarketItemSO*> consumed, complete;
  auto& bus = Qo::Observer::Instance();
  bus.AddObserver(ObserverTopic::OnSpmkConsumeItem, Qo::ObserverCallback::FromCallable(this, [&](const std::any& a) {
                    consumed.push_back(std::any_cast<SupermarketItemSO*>(a));
                    // The check runs inside the callback because the order matters: an observer
                    // that reads ConsumeItems during the event must already find the product
                    // there.
                    EXPECT_EQ(live->ConsumeItems().back(), consumed.back()) << "listed before it is told";
                  }));
  bus.AddObserver(ObserverTopic::OnSpmkLiveComplete, Qo::ObserverCallback::FromCallable(this, [&](const std::any& a) {
                    complete = std::any_cast<std::vector<SupermarketItemSO*>>(a);
                  }));
  GameTrackingEvent::SetSPMK_LEVEL(7);  // beyond the table: its last row
  // Experience is compared with this starting value, so the check holds whatever the profile had
  // before; the gain is ExpSupermarket, 40.
  const int exp = UserData::Instance().GetExp();
  Open(items);
  int expected = 1000;
  for (int i = 0; i < 3; ++i) {
    SupermarketItemSO* product = View(i)->Item();
    // Price and payout are taken from the product before it is eaten, which keeps the expected
    // value independent of what the stream does.
    expected += SupermarketLivePanel::Payout(*product, &reward) - product->GetPrice();
    EatUp(View(i));
    EXPECT_EQ(UserData::Instance().GetCoin(), expected) << product->name();
  }
  // Comes to 1024. Cola's 16 plus 5 % is 16.8, and the payout of 16 shows that the fraction is cut
  // off, not rounded.
  EXPECT_EQ(expected, 1000 - 40 + 44 - 30 + 50 - 16 + 16);  // pudding 40 +10 %, mochi 30 pays 50, cola 16 +5 %
  EXPECT_EQ(consumed.size(), 3u);
  EXPECT_EQ(complete, items);
  EXPECT_EQ(UserData::Instance().GetExp(), exp + 40);
  // The two waits bracket the delay: the end screen must still be closed 2.5 seconds after the
  // last bite and be open by 4 seconds.
  h.Seconds(2.5f);
  EXPECT_FALSE(end->gameObject().activeSelf());
  h.Seconds(1.5f);
  EXPECT_TRUE(end->gameObject().activeSelf());
  EXPECT_EQ(end->Coin(), 120);
  const auto& card = end->ScreenshotLive()->_supermarketItemMukbangs;  // the photo card: fresh, in basket order
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(card[i]->Item(), items[i]);
    // The card shows the same product objects that were just eaten, yet none is done: progress
    // belongs to the view, not to the product.
    EXPECT_FALSE(card[i]->IsDone());
  }
  EXPECT_FALSE(card[items.size()]->gameObject().activeSelf());
  // Any gain from 21 to 24 starts with "+2", so the check holds whichever number of the range
  // comes up.
  EXPECT_EQ(end->_viewerTxt->text().substr(0, 2), "+2");
  EXPECT_GE(UserData::Instance().GetFollowers(), 21);
  EXPECT_LE(UserData::Instance().GetFollowers(), 24);
}

TEST_F(SupermarketLiveTest, APackagedProductIsTornOpenByAPressAndReleaseBeforeItsFirstBite) {
  Open({Product("chips")});  // frames: leftover _99, _3 … _1, box _0
  SupermarketItemMukbang* view = View(0);
  ASSERT_TRUE(view->Item()->HasBox());
  // CurStep is an index into Steps that counts down. With the five frames above, the closed box is
  // 4, the opened product 3, and three bites lead to the leftover at 0.
  const int whole = view->CurStep();
  std::vector<std::any> touched;
  Qo::Observer::Instance().AddObserver(
      ObserverTopic::OnSelectItem,
      Qo::ObserverCallback::FromCallable(this, [&](const std::any& a) { touched.push_back(a); }));
  ui.Press(IconPoint(view));
  // The step drops on the press itself, but this press only tears the package: no selection is
  // announced and no tool appears.
  EXPECT_EQ(view->CurStep(), whole - 1);
  EXPECT_TRUE(touched.empty());
  EXPECT_FALSE(view->Tool()->gameObject().activeSelf());
  ui.Release();
  h.Seconds(0.6f);
  EXPECT_TRUE(view->IsOpen());
  EXPECT_EQ(view->Icon()->sprite(), view->Item()->Steps[static_cast<size_t>(whole - 1)]);
  // The same gesture now picks the product up, because the package is open.
  ui.Press(IconPoint(view));
  EXPECT_EQ(touched.size(), 1u);
  EXPECT_TRUE(view->Tool()->gameObject().activeSelf());
  ui.Release();
  EatUp(view);
  EXPECT_TRUE(view->IsDone());
  EXPECT_EQ(view->CurStep(), 0);  // ends on the leftover
  EXPECT_TRUE(view->Icon()->enabled());
  EXPECT_EQ(view->Icon()->sprite()->name(), "chips_99");
}

TEST_F(SupermarketLiveTest, ToolCasesAndWhatAPressShows) {
  struct Case {
    const char* product;
    ToolCase toolCase;
    bool iconShownWhileHeld;
    bool packaged;  // the first tap tears it open
  };
  // With a spoon only a portion is lifted, so the dish stays visible on the table. In the other
  // two cases the icon is hidden for as long as the product is held.
  const Case cases[] = {{"xmas-icecream1", ToolCase::ToolSpoon, true, false},
                        {"cola", ToolCase::Drink, false, false},
                        {"mochi", ToolCase::Spoon, true, true},
                        {"donut", ToolCase::Nothing, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    // One panel serves all the cases, so it is hidden to let the next Open start a fresh stream.
    live->gameObject().SetActive(false);
    Open({Product(c.product)});
    SupermarketItemMukbang* view = View(0);
    EXPECT_EQ(view->GetToolCase(), c.toolCase);
    ASSERT_EQ(view->Item()->HasBox(), c.packaged);
    if (c.packaged) {
      // Without this tap the press below would open the package instead of picking the product up.
      ui.Tap(IconPoint(view));
      h.Seconds(0.7f);
    }
    ui.Press(IconPoint(view));
    EXPECT_TRUE(view->Tool()->gameObject().activeSelf());
    EXPECT_EQ(view->Icon()->enabled(), c.iconShownWhileHeld);
    if (c.toolCase == ToolCase::ToolSpoon || c.toolCase == ToolCase::Spoon) {
      EXPECT_EQ(view->Tool()->sprite(), view->Item()->SpoonfulOfFood);
    }
    ui.Release();
    h.Seconds(0.3f);
    EXPECT_TRUE(view->Icon()->enabled());
    // BlockPick is static, so a value left set here would carry over into the next case.
    EXPECT_FALSE(ItemMukbang::BlockPick());
  }
}

// A product eaten by the spoonful: one bite per press, also when the finger stays at the mouth.
TEST_F(SupermarketLiveTest, ASpoonfulGivesOneBiteAndTheEmptySpoonGoes) {
  struct Case {
    const char* what;
    bool ownTool;
  };
  const Case cases[] = {{"spoonful only: the spoon goes at the bite", false},
                        {"spoonful and tool: the empty tool shows, then goes", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    live->gameObject().SetActive(false);
    SupermarketItemSO* pudding = Product("pudding");
    // The tool case follows from which sprites the product has: a spoonful alone gives Spoon, a
    // spoonful with a tool gives ToolSpoon. It is changed before Open so that the view is set up
    // with it.
    if (!c.ownTool) pudding->Tool = nullptr;
    ASSERT_NE(pudding->SpoonfulOfFood, nullptr);
    Open({pudding});
    SupermarketItemMukbang* view = View(0);
    ASSERT_EQ(view->GetToolCase(), c.ownTool ? ToolCase::ToolSpoon : ToolCase::Spoon);
    const engine::Vector2 at = IconPoint(view);
    ui.Tap(at);  // torn open
    h.Seconds(0.7f);
    // Read after the package is open, so unlike in the chips test it counts the full, unwrapped
    // dish.
    const int whole = view->CurStep();
    const engine::Vector3 mouth = live->Character()->MPoint()->position();
    // The pointer aims off the mouth by Offset().y, so that the carried food rather than the
    // finger arrives there.
    const engine::Vector2 to{mouth.x, mouth.y - view->Offset().y};
    // Shifts the pointer by one unit on every other call so that it keeps moving, and stops early
    // once untilStep is reached. The frame limit ends the wait when no bite comes.
    auto holdAtMouth = [&](int frames, int untilStep) {
      for (int f = 0; f < frames && view->CurStep() != untilStep; ++f)
        ui.MoveTo(to + engine::Vector2(f % 2 ? 1.0f : 0.0f, 0));
    };

    ui.Press(at);
    h.Seconds(0.2f);  // the tool has grown in
    engine::Image* tool = view->Tool();
    EXPECT_TRUE(tool->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(tool->transform().localScale().x, 1.0f);
    EXPECT_EQ(tool->sprite(), pudding->SpoonfulOfFood);
    EXPECT_EQ(tool->rectTransform()->sizeDelta().x, pudding->SpoonfulOfFood->size.x);
    EXPECT_TRUE(view->Icon()->enabled());
    // While a spoonful is held, the dish already shows the next frame, but CurStep stays at whole
    // until the character bites.
    EXPECT_EQ(view->Icon()->sprite(), pudding->Steps[static_cast<size_t>(whole - 1)]);

    for (int i = 1; i <= 10; ++i) ui.MoveTo(engine::Vector2::Lerp(at, to, i / 10.0f));
    holdAtMouth(240, whole - 1);
    ASSERT_EQ(view->CurStep(), whole - 1) << "the character bit";
    // After the bite a product with its own tool shows that tool empty; without one there is
    // nothing left to show.
    EXPECT_EQ(tool->gameObject().activeSelf(), c.ownTool);
    if (c.ownTool) {
      EXPECT_EQ(tool->sprite(), pudding->Tool);
    }
    // Here the target step must not be reached, so all 240 moves are expected to run without a
    // second bite.
    holdAtMouth(240, whole - 2);  // held on at the mouth
    EXPECT_EQ(view->CurStep(), whole - 1) << "no bite with nothing shown";
    EXPECT_FALSE(tool->gameObject().activeSelf());
    ui.Release(to);
    h.Seconds(1.2f);
    EXPECT_EQ(view->Icon()->sprite(), pudding->Steps[static_cast<size_t>(whole - 1)]);
    EXPECT_FALSE(ItemMukbang::BlockPick());

    // A new press fills the spoon again, which is what allows the second bite, down to whole - 2.
    ui.Press(IconPoint(view));  // the next spoonful
    h.Seconds(0.2f);
    EXPECT_TRUE(tool->gameObject().activeSelf());
    EXPECT_EQ(tool->sprite(), pudding->SpoonfulOfFood);
    for (int i = 1; i <= 10; ++i) ui.MoveTo(engine::Vector2::Lerp(at, to, i / 10.0f));
    holdAtMouth(240, whole - 2);
    EXPECT_EQ(view->CurStep(), whole - 2);
    ui.Release(to);
    h.Seconds(1.2f);
  }
}

TEST_F(SupermarketLiveTest, ABlindBoxOpensOnTwoQuickTapsOnly) {
  Open({Product("gummy-bear")});
  SupermarketItemMukbang* view = View(0);
  BlindBoxItemCtrl* box = view->_blindBox.Get();
  ASSERT_TRUE(box->gameObject().activeSelf());
  const engine::Vector2 at = UiDriver::ScreenCenterOf(view->gameObject());
  ui.Tap(at);
  // The wait outlasts the tap window, so the next tap counts as the first of a new pair, and the
  // one 0.1 seconds after it completes that pair.
  h.Seconds(box->_delayTap + 0.1f);  // the first tap has expired
  ui.Tap(at);
  h.Seconds(0.1f);
  EXPECT_FALSE(box->WaitOpen());
  ui.Tap(at);
  // The second quick tap only starts the opening; IsOpen turns true later, when the box has gone
  // and the icon can be picked.
  EXPECT_TRUE(box->WaitOpen());
  EXPECT_FALSE(box->IsOpen());
  h.Seconds(2.0f);
  EXPECT_TRUE(box->IsOpen());
  EXPECT_FALSE(box->gameObject().activeSelf());
  EXPECT_TRUE(view->Icon()->enabled());
  ui.Press(IconPoint(view));  // now it is picked like any product
  EXPECT_TRUE(view->Tool()->gameObject().activeSelf());
  ui.Release();
}

TEST_F(SupermarketLiveTest, AStreamWithMoreProductsThanViewsEndsWithTheShownOnes) {
  std::vector<SupermarketItemSO*> items;
  // The <= makes one product more than there are views.
  for (size_t i = 0; i <= live->_itemMukbangs.size(); ++i) items.push_back(Product("donut"));
  Open(items);
  // The count is limited to the products on show; if it included the extra one, eating every view
  // would never complete the stream.
  EXPECT_EQ(live->CountItem(), static_cast<int>(live->_itemMukbangs.size()));
  for (size_t i = 0; i < live->_itemMukbangs.size(); ++i) EatUp(View(static_cast<int>(i)));
  h.Seconds(3.5f);
  EXPECT_TRUE(end->gameObject().activeSelf());
}

}  // namespace

namespace {

TEST_F(SupermarketLiveTest, ACoinChargeThatCannotBeTakenIsLoggedAndThePayoutStillArrives) {
  Open({Product("pudding")});
  // Set after Open, so the stream starts normally and the shortage shows up only when the product
  // is charged.
  UserData::Instance().SetCoin(10);  // less than its price of 40
  EatUp(View(0));
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error,
                               "SupermarketLivePanel: could not take 40 coins for 'pudding' (the profile holds 10)"));
  // The failed charge takes nothing, not even the 10 coins there are, and the payout of 40 plus 10
  // % is added on top: 54.
  EXPECT_EQ(UserData::Instance().GetCoin(), 10 + 44);
}

}  // namespace

namespace {

TEST_F(SupermarketLiveTest, TheLiveLabelIsTwoColouredAndTheChatJoinsTheColumnInThePlayersBubble) {
  EXPECT_EQ(SupermarketLivePanel::LiveText("LIVE: Supermarket haul"),
            "<color=#e10000>LIVE</color>:<color=#3f2202> Supermarket haul</color>");
  // Text without a colon still gets one, followed by an empty second part.
  EXPECT_EQ(SupermarketLivePanel::LiveText("LIVE"), "<color=#e10000>LIVE</color>:<color=#3f2202></color>");
  Open({Product("donut")});
  EXPECT_EQ(live->_liveTxt->text(), SupermarketLivePanel::LiveText(engine::Localization::Localize("Su.live")));
  VirtualCommentCtrl* column = live->_virtualCommentCtrl.Get();
  // The column may already hold comments, so the checks compare with this count instead of zero.
  const size_t queued = column->QueueSize();
  // An empty submission must not put a blank bubble in the column.
  live->_inputField->onSubmit.Invoke("");
  EXPECT_EQ(column->QueueSize(), queued);
  // The field is filled as well as the event being raised, otherwise the last check, that sending
  // clears the field, would pass on a field that was empty all along.
  live->_inputField->SetText("so many snacks");
  live->_inputField->onSubmit.Invoke("so many snacks");
  EXPECT_EQ(column->QueueSize(), queued + 1);
  EXPECT_EQ(live->_inputField->text(), "");
}

}  // namespace
