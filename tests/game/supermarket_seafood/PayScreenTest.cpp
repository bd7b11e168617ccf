// The pay screen on its prefab: products dragged over the scanner, the machine's states and
// screens, the bill's lines and total, and what Done and X do.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/SupermarketItemData.h"
#include "game/core/UserData.h"
#include "game/supermarket_seafood/PayMachineCtrl.h"
#include "game/supermarket_seafood/PayMachineState.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/ui/AskPopup.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::testing::UiDriver;

// Sets up the pay screen, the stream screen that follows it and the question dialog on one canvas,
// with 1000 coins to spend. Tests either drag products over the scanner with Hold and Scan, which
// exercises the machine's states, or call PrintItem directly when only the bill matters.
class PayScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    canvas = GameObject::Create<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<UIManager>();
    pay = engine::InstantiatePrefab("Prefabs/Supermarket/PayPanel", canvas)->GetComponent<PayPanel>();
    live = engine::InstantiatePrefab("Prefabs/Supermarket/SupermarketLivePanel", canvas)
               ->GetComponent<SupermarketLivePanel>();
    engine::InstantiatePrefab("Prefabs/UI/AskPopup", canvas);  // dialogs above the screens
    machine = pay->_payMachineCtrl.Get();
    state = machine->GetComponent<PayMachineState>();
    UserData::Instance().SetCoin(1000);
  }

  static SupermarketItemSO* Product(const std::string& name, const std::string& param = "",
                                    const std::string& value = "") {
    // Works on a copy, so that a sale or combo parameter never reaches the catalogue item that
    // other products are copied from.
    SupermarketItemSO* copy = SupermarketItemData::Copy(*SupermarketItemData::GetItem(name));
    if (!param.empty()) copy->AddPram(param, value);
    return copy;
  }
  void Open(const std::vector<SupermarketItemSO*>& items) {
    UIManager::Instance()->ShowPayPanel(items);
    h.Seconds(0.6f);
  }
  engine::Vector2 ScannerPoint() const { return UiDriver::ScreenCenterOf(machine->Scan()->gameObject()); }
  // Read anew for each drag, because a view can be anywhere by then.
  engine::Vector2 ViewPoint(int i) const { return UiDriver::ScreenCenterOf(machine->ScanItems()[i]->gameObject()); }
  // Grabs view i and moves it to `to` without letting go.
  void Hold(int i, engine::Vector2 to) {
    const engine::Vector2 from = ViewPoint(i);
    ui.Press(from);
    // Moves in ten equal steps instead of one jump, so the machine sees the product on its way.
    // The last step has a factor of 1 and ends exactly on the target.
    for (int step = 1; step <= 10; ++step) ui.MoveTo(engine::Vector2::Lerp(from, to, step / 10.0f));
  }
  // Grabs view i, holds it over the scanner, then lets go.
  void Scan(int i) {
    Hold(i, ScannerPoint());
    ui.Release();
  }
  // Asks for the whole hierarchy, so a button below a hidden parent counts as not shown.
  bool DoneShown() const { return pay->_doneBtn->gameObject().activeInHierarchy(); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    // The bill has a fixed set of line objects; unused ones are inactive and are left out.
    for (const auto& line : machine->BillItems())
      if (line->gameObject().activeSelf()) lines.push_back(line->_itemName->text() + " = " + line->_itemPrice->text());
    return lines;
  }

  engine::testing::Harness h;
  UiDriver ui;
  GameObject* canvas = nullptr;
  PayPanel* pay = nullptr;
  SupermarketLivePanel* live = nullptr;
  PayMachineCtrl* machine = nullptr;
  PayMachineState* state = nullptr;
};

// The press alone starts the waiting state and its effect. A release out of reach has to undo
// both, put the view back exactly where it was, and leave the count at two.
TEST_F(PayScreenTest, AProductReleasedAwayFromTheScannerGoesBackUnscanned) {
  Open({Product("chips"), Product("cola")});
  EXPECT_EQ(state->CurrentState(), PayMachineState::Idle);
  const engine::Vector3 home = machine->ScanItems()[0]->transform().position();
  // Makes sure that the press below lands on the product and not on something lying over it.
  EXPECT_TRUE(UiDriver::IsHitAt(machine->ScanItems()[0]->gameObject(), ViewPoint(0)));
  ui.Press(ViewPoint(0));
  ui.Frame();
  EXPECT_EQ(state->CurrentState(), PayMachineState::WaitScan);
  EXPECT_TRUE(machine->ScanEffect()->gameObject().activeSelf());
  // 150 px from the scanner: outside the 100 px scan distance.
  const engine::Vector2 near = ScannerPoint() + engine::Vector2(0, -150 - 60);
  ui.MoveTo(near);
  ui.Frame();
  EXPECT_EQ(state->CurrentState(), PayMachineState::WaitScan);
  ui.Release();
  ui.Frame();
  EXPECT_EQ(state->CurrentState(), PayMachineState::Idle);
  EXPECT_FALSE(machine->ScanEffect()->gameObject().activeSelf());
  EXPECT_EQ(machine->ScanItems()[0]->transform().position(), home);
  EXPECT_EQ(machine->RemainingItemsToScan(), 2);
  EXPECT_EQ(machine->CurScreen(), PayScreen::Scan);
}

// Billing happens while the product is still held: state, screen and count have changed before the
// release. Done must wait until the last product's pop is over, not just until the count is zero.
TEST_F(PayScreenTest, AProductHeldOverTheScannerIsBilledAtOnceAndDoneFollowsTheLastPop) {
  Open({Product("chips"), Product("cola")});
  Hold(0, ScannerPoint());
  EXPECT_EQ(state->CurrentState(), PayMachineState::Scan);
  EXPECT_EQ(machine->CurScreen(), PayScreen::Bill);
  EXPECT_EQ(machine->RemainingItemsToScan(), 1);
  ui.Release();
  h.Seconds(1.0f);
  EXPECT_TRUE(machine->ScanItems()[0]->IsScan);
  EXPECT_FALSE(machine->ScanItems()[0]->gameObject().activeSelf());
  EXPECT_EQ(state->CurrentState(), PayMachineState::Idle);
  EXPECT_FALSE(DoneShown());

  Scan(1);
  EXPECT_EQ(machine->RemainingItemsToScan(), 0);
  h.Seconds(0.4f);  // the pop takes 0.6 s from the scan
  EXPECT_FALSE(DoneShown());
  // Together with the 0.4 s before, 0.7 s have passed since the scan, just beyond the 0.6 s of the
  // pop.
  h.Seconds(0.3f);
  EXPECT_TRUE(DoneShown());
  EXPECT_EQ(state->CurrentState(), PayMachineState::Done);
  EXPECT_EQ(machine->_totalTxt->text(), "45");  // 25 + 20
}

TEST_F(PayScreenTest, BillLinesGroupByProductSaleComboAndBlindBox) {
  SupermarketItemData::GetItemBlindbox();  // prizes are known once the prize list is loaded
  // The name labels a failure, and an empty total means that the total is not checked for that
  // case.
  struct Case {
    const char* name;
    std::vector<SupermarketItemSO*> items;
    std::vector<std::string> lines;
    std::string total;
  };
  // A sale gets its own line at the reduced price: 20 less 20 % is 16, and 25 for the chips makes
  // 41. Combo products share a line even when their combos differ, and it stands where the first
  // of them was printed. Blind-box prizes are counted together and cost nothing.
  const Case cases[] = {
      {"same product twice", {Product("chips"), Product("chips")}, {"Chips x2 = 50"}, "50"},
      {"on sale",
       {Product("cola", "sale_value", "0.2"), Product("chips")},
       {"Cola (sale) x1 = 16", "Chips x1 = 25"},
       "41"},
      {"combos share one line named after the last",
       {Product("donut", "item_comb", "party-pack"), Product("chips"), Product("juice", "item_comb", "sweet-tooth")},
       {"Sweet tooth = " +
            std::to_string(SupermarketItemData::GetItem("donut")->Price + SupermarketItemData::GetItem("juice")->Price),
        "Chips x1 = 25"},
       ""},
      {"blind-box prizes", {Product("gummy-bear"), Product("gummy-bear")}, {"Blind box x2 = 0"}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hidden first, so that each case is a fresh opening with an empty bill.
    pay->gameObject().SetActive(false);
    Open(c.items);
    // Prints without any dragging, since grouping depends only on the products and their order.
    for (SupermarketItemSO* item : c.items) machine->PrintItem(item);
    h.Seconds(1.0f);
    EXPECT_EQ(Lines(), c.lines);
    if (!c.total.empty()) {
      EXPECT_EQ(machine->_totalTxt->text(), c.total);
    }
    EXPECT_TRUE(machine->IsScanAll());
  }
}

TEST_F(PayScreenTest, ProductsBeyondTheBillLinesArePaidButNotListed) {
  const char* names[] = {"chips",       "choco-egg", "cola",     "donut", "dorayaki", "jelly-bean", "juice",
                         "lemon-candy", "macaron",   "milk-tea", "mochi", "onigiri",  "pudding"};
  std::vector<SupermarketItemSO*> items;
  int listed = 0;
  for (const char* n : names) items.push_back(Product(n));
  // Adds up only as many prices as the bill has lines. There must be at least that many products
  // in the list above, or the index would run past its end.
  for (size_t i = 0; i < machine->BillItems().size(); ++i) listed += items[i]->GetPrice();
  Open(items);
  for (SupermarketItemSO* item : items) machine->PrintItem(item);
  h.Seconds(1.0f);
  EXPECT_EQ(Lines().size(), machine->BillItems().size());
  EXPECT_TRUE(machine->IsScanAll());
  // The printed total covers the listed products only, although the machine counts all of them as
  // scanned.
  EXPECT_EQ(machine->_totalTxt->text(), std::to_string(listed));
}

// Done sends the products to the observers at once and lets the coin bar count down, but does not
// touch the saved coins. The stream screen follows a few seconds later with the very same
// products.
TEST_F(PayScreenTest, DonePaysOnTheDisplayOnlyTellsTheMissionsAndOpensTheStreamLater) {
  std::vector<std::any> paid;
  Qo::Observer::Instance().AddObserver(
      ObserverTopic::OnSpmkPay,
      Qo::ObserverCallback::FromCallable(this, [&](const std::any& a) { paid.push_back(a); }));
  const std::vector<SupermarketItemSO*> items{Product("chips"), Product("cola")};
  Open(items);
  Scan(0);
  h.Seconds(1.0f);
  Scan(1);
  h.Seconds(1.0f);
  ASSERT_TRUE(ui.Click(&pay->_doneBtn->gameObject()));
  EXPECT_EQ(machine->CurScreen(), PayScreen::Thank);
  EXPECT_FALSE(DoneShown());
  ASSERT_EQ(paid.size(), 1u);
  // The vectors hold pointers, so equality means the same objects in the same order, not merely
  // equal products.
  EXPECT_EQ(std::any_cast<std::vector<SupermarketItemSO*>>(paid[0]), items);
  h.Seconds(0.8f);
  // Chips at 25 and cola at 20 take 45 off the number on display.
  EXPECT_EQ(pay->_coinBarCtrl->CurrentCoin(), 1000 - 45);
  EXPECT_EQ(UserData::Instance().GetCoin(), 1000);  // charged when eaten, not here
  // 2.3 s after Done the stream must still be closed; one second later it has to be open.
  h.Seconds(1.5f);
  EXPECT_FALSE(live->gameObject().activeSelf());
  h.Seconds(1.0f);
  EXPECT_TRUE(live->gameObject().activeSelf());
  EXPECT_FALSE(pay->gameObject().activeSelf());
  EXPECT_EQ(live->Items(), items);
}

// Once paid, the X button is switched off, so the purchase cannot be left by it. Hiding the screen
// in another way must still cancel the stream that is due.
TEST_F(PayScreenTest, AfterDoneXNoLongerAsksAndLeavingTheScreenCancelsTheHandOver) {
  Open({Product("chips")});
  Scan(0);
  h.Seconds(1.0f);
  ASSERT_TRUE(ui.Click(&pay->_doneBtn->gameObject()));
  EXPECT_FALSE(pay->_xBtn->interactable());
  // The result of the click is ignored, because a disabled button need not take it; what counts is
  // that no question appears.
  ui.Click(&pay->_xBtn->gameObject());
  h.Seconds(0.5f);
  EXPECT_FALSE(UIManager::Instance()->AskPopup()->gameObject().activeSelf());
  pay->gameObject().SetActive(false);  // as going home does
  // With the half second before, this passes the moment by which the stream opens in the test
  // above.
  h.Seconds(3.0f);
  EXPECT_FALSE(live->gameObject().activeSelf());
}

// Before payment X only asks. Answering no closes the question and leaves the screen open with the
// machine idle, so scanning can go on.
TEST_F(PayScreenTest, XBeforeDoneAsksAndNoKeepsTheScreen) {
  Open({Product("chips")});
  ASSERT_TRUE(ui.Click(&pay->_xBtn->gameObject()));
  h.Seconds(0.5f);
  AskPopup* ask = UIManager::Instance()->AskPopup();
  ASSERT_TRUE(ask->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click("Canvas/AskPopup(Clone)/Popup/HideBtn"));  // no
  h.Seconds(0.5f);
  EXPECT_FALSE(ask->gameObject().activeSelf());
  EXPECT_TRUE(pay->gameObject().activeSelf());
  EXPECT_EQ(state->CurrentState(), PayMachineState::Idle);
}

}  // namespace
