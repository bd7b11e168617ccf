// Reward dialogs: what each reward text shows, the coin flight on claim, the combo prices and
// choices, the follower-title list and the live gift's countdown and rewarded video.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DialogsFixture.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "engine/media/Sprite.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/CallLog.h"
#include "engine/ui/Text.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseAnalyticHandle.h"
#include "game/ads_analytics/sdk/LogSendService.h"
#include "game/cooking_live/AchievementPanel.h"
#include "game/core/GameRewardDataSO.h"
#include "game/core/UserData.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/AchievementPopup.h"
#include "game/ui/BuyComboPopup.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/GameManager.h"
#include "game/ui/GiftPopup.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/ViewerRequestPopup.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// The dialogs under a UI root that also holds the flying coins and a coin bar.
class RewardDialogs : public dialogs::DialogTest {
 protected:
  // The base creates the canvas, then UIManager goes on it before the prefabs are loaded, so the
  // tests can reach the coin flight through UIManager::Instance().
  void SetUp() override {
    DialogTest::SetUp();
    canvas->AddComponent<UIManager>();
    Load("ClaimCoin");
    bar = Load("CoinBar")->GetComponent<CoinBarCtrl>();
  }
  // Read from the text because the count-up is visible there, apart from the profile's own coin
  // value.
  static std::string Shown(CoinBarCtrl* b) { return b->_coinTxt->text(); }
  // Steps frames until the bar's text leaves its value; the game seconds that took, or -1.
  float UntilBarMoves(CoinBarCtrl* b) {
    // The time returned excludes the frame that made the change, so a change in the very first
    // frame gives 0. The search gives up after 5 s, and its -1 fails the callers' greater-than
    // checks too.
    const std::string before = Shown(b);
    for (float t = 0; t < 5.0f; t += 1.0f / 60.0f) {
      harness.Frame();
      if (Shown(b) != before) return t;
    }
    return -1;
  }
  // The bar has begun counting: it reaches `to` in 0.7 s, not sooner.
  void ExpectCountsUpOverSevenTenths(CoinBarCtrl* b, int to) {
    // 0.55 s is short of the 0.7 s count, and the further 0.2 s makes 0.75 s, just past its end.
    harness.Seconds(0.55f);
    EXPECT_LT(std::stoi(Shown(b)), to);
    harness.Seconds(0.2f);
    EXPECT_EQ(Shown(b), std::to_string(to));
  }
  CoinBarCtrl* bar = nullptr;
};

TEST_F(RewardDialogs, EachDialogLoadsAndOpensWithoutWarnings) {
  // AchievementPopup takes its titles from an AchievementPanel, which is not among the prefabs
  // loaded by the fixture, so an inactive one is added by hand.
  GameObject* titles = GameObject::Create<engine::RectTransform>("AchievementPanel", canvas);
  titles->SetActive(false);
  titles->AddComponent<AchievementPanel>();
  for (const char* name :
       {"ClaimRewardPopup", "GiftPopup", "ViewerRequestPopup", "BuyComboPopup", "AchievementPopup"}) {
    // Cleared before loading, so that warnings from the load itself count and are reported under
    // the right dialog.
    harness.log().Clear();
    Popup* popup = LoadDialog<Popup>(name);
    ASSERT_NE(popup, nullptr);
    popup->ShowPopup(nullptr);
    harness.Seconds(0.5f);
    popup->HidePopup(nullptr);
    harness.Seconds(0.5f);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << name;
    EXPECT_EQ(harness.log().Count(LogLevel::Warning) + harness.log().Count(LogLevel::Error), 0u) << name;
  }
}

class ClaimReward : public RewardDialogs {
 protected:
  void SetUp() override {
    RewardDialogs::SetUp();
    popup = LoadDialog<ClaimRewardPopup>("ClaimRewardPopup");
  }
  // Which of the reward displays are shown, in field order.
  std::vector<std::string> Displays() const {
    std::vector<std::string> on;
    // Takes a component so that plain objects can be passed by their transform; a null component
    // or an inactive object is left out.
    auto add = [&](const char* name, engine::Component* c) {
      if (c && c->gameObject().activeSelf()) on.push_back(name);
    };
    add("pet", popup->_petSkel.Get());
    add("character", popup->_modelSelector.Get());
    add("coin", &popup->_coinReward->transform());
    add("coupon", &popup->_couponReward->transform());
    add("heart", &popup->_heartReward->transform());
    add("decor", popup->_decor.Get());
    add("table", popup->_table.Get());
    add("bg", popup->_bg.Get());
    add("frame", &popup->_frame->transform());
    return on;
  }
  std::string CoinText() const { return popup->_coinReward->GetComponentInChildren<engine::Text>(true)->text(); }
  // Returns whether the click found its target, so a test can stop there if the button was still
  // locked.
  bool Claim() {
    harness.Seconds(0.5f);  // the intro unlocks the buttons
    return ui.Click("Canvas/ClaimRewardPopup(Clone)/Popup/ClaimBtn");
  }
  ClaimRewardPopup* popup = nullptr;
};

TEST_F(ClaimReward, CoinsFlyToTheBarOnScreenWhichCountsUpWhileTheProfileStaysAsItWas) {
  // Profile and bar are set separately to the same value, so that afterwards the bar's 1250 and
  // the profile's 1000 can be told apart.
  UserData::Instance().SetCoin(1000);
  bar->SetCoinTxt(1000);
  popup->ShowPanel("250");
  EXPECT_EQ(Displays(), std::vector<std::string>{"coin"});
  EXPECT_EQ(CoinText(), "250");
  ASSERT_TRUE(Claim());
  ClaimCoinCtrl* coins = UIManager::Instance()->CoinAnim();
  // Long enough for the popup to close, but before the first coin lands, so the flight's starting
  // state can still be read.
  harness.Seconds(0.3f);  // the outro
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(coins->gameObject().activeSelf());
  EXPECT_EQ(coins->_coinTxt->text(), "+250");
  EXPECT_TRUE(coins->_overlay->raycastTarget());  // touches blocked during the flight
  const engine::Vector3 from = popup->_coinReward->transform().position();
  EXPECT_EQ(coins->_holder->position().x, from.x);  // from the coin display
  EXPECT_EQ(coins->_holder->position().y, from.y);
  ASSERT_GT(UntilBarMoves(bar), 0.2f);  // counting starts with the first coin's arrival
  ExpectCountsUpOverSevenTenths(bar, 1250);
  // This dialog plays the flight and moves the bar; it does not credit the profile. The gift
  // dialog, tested further down, does.
  EXPECT_EQ(UserData::Instance().GetCoin(), 1000);
}

TEST_F(ClaimReward, RewardsWithoutPositiveCoinsShowTheirDisplayAndFlyNothing) {
  // "0" and "-5" are whole numbers, so they use the coin display but start no flight. "+7x" has
  // trailing text, "+-5" has two signs and 99999999999 exceeds a 32-bit int; none of them counts
  // as a number, so they fall through to the character display like any unknown text.
  struct Case {
    const char* item;
    std::vector<std::string> displays;
    const char* coinText;  // null: no coin display
  } cases[] = {{"0", {"coin"}, "0"},
               {"-5", {"coin"}, "-5"},
               {"+7x", {"character"}, nullptr},
               {"+-5", {"character"}, nullptr},
               {"99999999999", {"character"}, nullptr},
               {"heart", {"heart"}, nullptr},
               {"coupon", {"coupon"}, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Reset for each row, so that a bar moved by one reward cannot affect the next.
    bar->SetCoinTxt(40);
    popup->ShowPanel(c.item);
    EXPECT_EQ(Displays(), c.displays);
    if (c.coinText) {
      EXPECT_EQ(CoinText(), c.coinText);
    }
    ASSERT_TRUE(Claim());
    // Leaves time for a flight to begin and reach the bar, so that an unwanted one would show in
    // the checks below.
    harness.Seconds(2.5f);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_FALSE(UIManager::Instance()->CoinAnim()->gameObject().activeSelf());
    EXPECT_EQ(Shown(bar), "40");
  }
}

TEST_F(ClaimReward, TheCloseButtonClosesACoinRewardWithoutAFlight) {
  bar->SetCoinTxt(40);
  popup->ShowPanel("250");
  harness.Seconds(0.5f);
  // Same reward as in the flight test but the other button: the flight belongs to the claim, not
  // to closing.
  ASSERT_TRUE(ui.Click("Canvas/ClaimRewardPopup(Clone)/Popup/HideBtn"));
  harness.Seconds(2.5f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_FALSE(UIManager::Instance()->CoinAnim()->gameObject().activeSelf());
  EXPECT_EQ(Shown(bar), "40");
}

// The text is parsed first and the display written from the number, so "+12" gives 12 both in
// _addCoin and on screen.
TEST_F(ClaimReward, ASignedNumberIsCoinsWrittenWithoutItsSign) {
  popup->ShowPanel("+12");
  EXPECT_EQ(Displays(), std::vector<std::string>{"coin"});
  EXPECT_EQ(CoinText(), "12");
  EXPECT_EQ(popup->_addCoin, 12);
}

TEST_F(ClaimReward, WithNoCoinBarOnScreenTheClaimClosesWithoutAFlight) {
  // A flight needs an active bar as its target. With this one hidden there is none, so the claim
  // logs the amount and still closes.
  bar->gameObject().SetActive(false);
  popup->ShowPanel("250");
  ASSERT_TRUE(Claim());
  harness.Seconds(0.5f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_FALSE(UIManager::Instance()->CoinAnim()->gameObject().activeSelf());
  EXPECT_TRUE(harness.log().ContainsSubstring(LogLevel::Warning, "250 coins not flown"));
}

// Records the skins asked for instead of dressing a skeleton.
class SkinRecorder : public ModelSelector {
  QUIMBEL_COMPONENT(SkinRecorder, ModelSelector)
 public:
  // The base is not called, so no character skeleton is needed. Names are kept in call order, so a
  // repeated call would show up as an extra entry.
  void SetSkin(const std::string& skinName) override { worn.push_back(skinName); }
  std::vector<std::string> worn;
};

class ClaimDecor : public ClaimReward {
 protected:
  void SetUp() override {
    ClaimReward::SetUp();
    // Fills just the fields these tests rely on: the id to look up, the name and the picture.
    auto entry = [](int id, const char* name, engine::Sprite* sprite) {
      ItemDecorData d;
      d.id = id;
      d.name = name;
      d.sprite = sprite;
      return d;
    };
    // The ids have a gap: "pet3" must find the corgi by its id, as there is no third entry to
    // reach by position.
    pets.dataSkin = {entry(1, "cat", nullptr), entry(3, "corgi", nullptr)};
    tables.dataSkin = {entry(1, "Oak table", &tableSprite)};
    backgrounds.dataSkin = {entry(2, "Beach", &otherSprite)};
    // The catalogue is pointed at fixture members rather than locals, because the dialog reads it
    // after SetUp has returned.
    ItemDecorManager* catalogue = ItemDecorManager::Instance();
    catalogue->dataPet = &pets;
    catalogue->dataTable = &tables;
    catalogue->dataBG = &backgrounds;

    // The least a pet needs here: one bone and an animation called "idle-" plus the catalogue name
    // for each pet.
    nlohmann::json j = {{"bones", {{{"name", "root"}}}},
                        {"animations", {{"idle-cat", {{"duration", 1}}}, {"idle-corgi", {{"duration", 1}}}}}};
    from_json(j, petData);
    popup->_petSkel->skeletonDataAsset = &petData;
    // Comes after the asset is replaced, because the animation state has to be built from the new
    // skeleton data.
    popup->_petSkel->Initialize(true);
  }
  DataItemDecor pets, tables, backgrounds;
  engine::Sprite tableSprite, otherSprite;
  engine::SkeletonData petData;
};

TEST_F(ClaimDecor, EachCategoryShowsItsDisplayAndFillsItAfterTheEndOfTheFrame) {
  // The text splits into the category "pet" and the id 3. The display is switched on at once, but
  // the animation is set only after the frame ends, hence the null track before the step.
  popup->ShowPanel("pet3");
  EXPECT_EQ(Displays(), std::vector<std::string>{"pet"});
  EXPECT_EQ(popup->_petSkel->animationState()->GetCurrent(0), nullptr);  // not before the frame ends
  harness.Frame();
  auto* track = popup->_petSkel->animationState()->GetCurrent(0);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->animation().name, "idle-corgi");
  EXPECT_TRUE(track->loop);

  popup->_bg->SetSprite(&otherSprite);
  popup->ShowPanel("bg2");
  harness.Frame();
  // Backgrounds and tables come with the frame around them; the pet above was shown without it.
  EXPECT_EQ(Displays(), (std::vector<std::string>{"bg", "frame"}));
  EXPECT_EQ(popup->_bg->sprite(), &otherSprite);  // its own picture

  // Disabled beforehand, so the check below proves that ShowPanel enables the image itself, before
  // the picture arrives at the end of the frame.
  popup->_table->SetEnabled(false);
  popup->ShowPanel("table1");
  EXPECT_EQ(Displays(), (std::vector<std::string>{"table", "frame"}));
  EXPECT_TRUE(popup->_table->enabled());
  EXPECT_NE(popup->_table->sprite(), &tableSprite);
  harness.Frame();
  EXPECT_EQ(popup->_table->sprite(), &tableSprite);
}

TEST_F(ClaimDecor, SkinsWearTheNumberedSkinAndUnknownTextsAreSkins) {
  // Placed on the same object as the real selector, so that Displays() still sees the character's
  // active state through the replaced reference.
  auto* skins = popup->_modelSelector->gameObject().AddComponent<SkinRecorder>();
  popup->_modelSelector = skins;
  struct Case {
    const char* item;
    const char* skin;
  } cases[] = {{"skin12", "skin_12"}, {"skinskin3", "skin_3"}, {"xyz", "skin_xyz"}};
  // A repeated "skin" prefix is dropped as a whole, so "skinskin3" gives skin_3. Text without a
  // known category, such as "xyz", becomes a skin name as it stands.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    skins->worn.clear();
    popup->ShowPanel(c.item);
    EXPECT_EQ(Displays(), std::vector<std::string>{"character"});
    EXPECT_TRUE(skins->worn.empty());  // after the end of the frame
    harness.Frame();
    // Comparing the whole list also proves that one ShowPanel call dresses the character once.
    EXPECT_EQ(skins->worn, std::vector<std::string>{c.skin});
  }
}

TEST_F(ClaimDecor, AnItemMissingFromTheCatalogueKeepsItsDisplayWithoutAStalePicture) {
  // Puts the oak table's picture in the image first, so there is something that could go stale
  // when the unknown id 9 follows.
  popup->ShowPanel("table1");
  harness.Frame();
  popup->ShowPanel("table9");
  harness.Frame();
  EXPECT_EQ(Displays(), (std::vector<std::string>{"table", "frame"}));
  // The image is emptied rather than left as it was, and the error names the requested item.
  EXPECT_EQ(popup->_table->sprite(), nullptr);
  EXPECT_TRUE(harness.log().ContainsSubstring(LogLevel::Error, "table9"));
}

class BuyCombo : public dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    popup = LoadDialog<BuyComboPopup>("BuyComboPopup");
  }
  // Builds a combo with one item per price. The combo refers to its items by plain pointer, so the
  // fixture owns both in vectors of unique_ptr; the objects stay put when those vectors grow, and
  // earlier combos remain valid for the rest of the test.
  SupermarketItemListSO* Combo(const std::vector<int>& prices) {
    auto list = std::make_unique<SupermarketItemListSO>();
    // The dialog's title comes from this asset name: "happy_lunch-combo" is shown as "Happy lunch
    // combo".
    list->SetIdentity("SO/SupermarketItemList/happy_lunch-combo", "happy_lunch-combo");
    for (int price : prices) {
      auto item = std::make_unique<SupermarketItemSO>();
      item->Price = price;
      item->Steps = {&icon};
      // The pointer has to be taken before the next line moves the item into the fixture's vector.
      list->Items.push_back(item.get());
      items.push_back(std::move(item));
    }
    lists.push_back(std::move(list));
    return lists.back().get();
  }
  std::string Price(const char* button) const {
    return engine::testing::UiDriver::Find(std::string("Canvas/BuyComboPopup(Clone)/Popup/") + button + "/Price")
        ->GetComponent<engine::Text>()
        ->text();
  }
  int IconsShown() const {
    int n = 0;
    // Each active icon adds true, which counts as 1.
    for (const auto& i : popup->_itemIcons) n += i->gameObject().activeSelf();
    return n;
  }
  BuyComboPopup* popup = nullptr;
  engine::Sprite icon;
  std::vector<std::unique_ptr<SupermarketItemSO>> items;
  std::vector<std::unique_ptr<SupermarketItemListSO>> lists;
};

TEST_F(BuyCombo, SalePricesCutEachItemTowardZero) {
  struct Case {
    std::vector<int> prices;
    int left, right;
  } cases[] = {{{10, 10}, 18, 10}, {{15, 25, 99}, 124, 68}, {{1}, 0, 0}, {{}, 0, 0}};
  for (const Case& c : cases) {
    SupermarketItemListSO* combo = Combo(c.prices);
    EXPECT_EQ(BuyComboPopup::GetSalePrice(combo->Items, 0.1), c.left);
    EXPECT_EQ(BuyComboPopup::GetSalePrice(combo->Items, 0.5), c.right);
  }
  popup->ShowPopup(Combo({10, 10}), nullptr);
  // The left button carries the 10% discount and the right one the 50% discount.
  EXPECT_EQ(Price("LeftOptionBtn"), "18");
  EXPECT_EQ(Price("RightOptionBtn"), "10");
}

TEST_F(BuyCombo, ShowsOneIconPerItemAndAsksOnceOpened) {
  popup->ShowPopup(Combo({5, 6, 7, 8, 9}), nullptr);  // one more than there are icons
  EXPECT_EQ(IconsShown(), 4);
  EXPECT_EQ(popup->_comboNameTxt->text(), "Happy lunch combo");
  EXPECT_EQ(popup->_askTxt->text(), "");
  harness.Seconds(0.5f);
  EXPECT_EQ(popup->_askTxt->text(), "Happy lunch! Treat yourself to\nHappy lunch combo");
  // Opened again without closing first: the icons left over from the larger combo must be hidden
  // and the question cleared until this opening has finished.
  popup->ShowPopup(Combo({5}), nullptr);
  EXPECT_EQ(IconsShown(), 1);
  EXPECT_EQ(popup->_askTxt->text(), "");
}

TEST_F(BuyCombo, ChoicesAreReportedWithoutClosingAndNotAfterTheCloseStarts) {
  std::vector<std::string> choices;
  popup->ShowPopup(Combo({10}), [&](const std::string& c) { choices.push_back(c); });
  harness.Seconds(0.5f);
  // The first tap leaves the dialog open and its buttons live, so the second is reported as well.
  ASSERT_TRUE(ui.Click("Canvas/BuyComboPopup(Clone)/Popup/LeftOptionBtn"));
  ASSERT_TRUE(ui.Click("Canvas/BuyComboPopup(Clone)/Popup/RightOptionBtn"));
  EXPECT_EQ(choices, (std::vector<std::string>{"Left", "Right"}));
  EXPECT_TRUE(popup->gameObject().activeSelf());

  // A handler that closes the dialog itself, as the shelf does.
  popup->ShowPopup(Combo({10}), [&](const std::string& c) {
    choices.push_back(c);
    // Closing from inside the handler starts the exit, and from then on further choices are
    // dropped.
    popup->HidePopup(nullptr);
  });
  harness.Seconds(0.5f);
  ui.Click("Canvas/BuyComboPopup(Clone)/Popup/RightOptionBtn");
  // Invoking the event directly skips the pointer path, so this checks the dialog's own guard and
  // not just whether the button can be clicked.
  popup->_rightOptionBtn->onClick.Invoke();  // during the exit, even past the button lock
  harness.Seconds(0.5f);
  // The first two entries come from the earlier opening; this one adds a single "Right" despite
  // two triggers.
  EXPECT_EQ(choices, (std::vector<std::string>{"Left", "Right", "Right"}));
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(BuyCombo, NoComboOpensNothing) {
  popup->ShowPopup(nullptr, [](const std::string&) {});
  // A missing combo is refused with an error, so the dialog is not left open with nothing to sell.
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(harness.log().ContainsSubstring(LogLevel::Error, "BuyComboPopup"));
}

TEST_F(RewardDialogs, ViewerRequestFillsTheRequestOrKeepsThePreviousOne) {
  auto* popup = LoadDialog<ViewerRequestPopup>("ViewerRequestPopup");
  engine::Sprite avatar;
  ViewerRequest request;
  request.Reward = 150;
  request.BotAvt = &avatar;
  request.BotName = "Mina";
  popup->ShowPanel(&request);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(popup->_rewardTxt->text(), "150");
  EXPECT_EQ(popup->_botName->text(), "Mina");
  EXPECT_EQ(popup->_botAvt->sprite(), &avatar);
  popup->HidePopup(nullptr);
  harness.Seconds(0.5f);
  // A null request still opens the dialog and leaves the texts of the last request in place.
  popup->ShowPanel(nullptr);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(popup->_rewardTxt->text(), "150");
  // Two accessors lead to the same dialog, so a change to one of them must keep the other in step.
  EXPECT_EQ(UIManager::Instance()->MissionPopup(), UIManager::Instance()->ViewerRequest());
}

class Achievements : public RewardDialogs {
 protected:
  void SetUp() override {
    RewardDialogs::SetUp();
    GameObject* go = GameObject::Create<engine::RectTransform>("AchievementPanel", canvas);
    go->SetActive(false);
    auto* panel = go->AddComponent<AchievementPanel>();
    // Follower thresholds in ascending order, the reverse of how the popup lists them. The 150
    // followers added below reach 0 and 100 but not 1000, hence On, On and Off.
    panel->_achievements = {{0, "A.rookie"}, {100, "A.star"}, {1000, "A.idol"}};
    UserData::Instance().AddFollowers(150);
    popup = LoadDialog<AchievementPopup>("AchievementPopup");
  }
  // Each line's title and drawn state, top to bottom.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const auto& line : popup->_achieLines) {
      engine::Sprite* bg = line->_bg->sprite();
      // The state is read by comparing the drawn sprite with the line's three backgrounds; "?"
      // means it matches none of them.
      const char* state = bg == line->_pickBg ? "Pick" : bg == line->_onBg ? "On" : bg == line->_offBg ? "Off" : "?";
      out.push_back(line->AchieName() + ":" + state);
    }
    return out;
  }
  AchievementPopup* popup = nullptr;
};

TEST_F(Achievements, HighestThresholdFirstAndTheTitleInUseIsPickedOnEveryOpening) {
  popup->ShowPopup(nullptr);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A.idol:Off", "A.star:On", "A.rookie:On"}));
  ASSERT_EQ(popup->_holder->transform().childCount(), 3);
  EXPECT_TRUE(harness.log().Contains(LogLevel::Info, "A.idol"));

  popup->HidePopup(nullptr);
  harness.Seconds(0.5f);
  // The title in use and the follower count both change while the popup is closed, so the next
  // opening has to read them again. The extra 1000 followers bring the total to 1150, past the
  // last threshold.
  engine::Preferences::SetString(AchievementPanel::ACHIEVE_KEY, "A.star");
  UserData::Instance().AddFollowers(1000);
  popup->ShowPopup(nullptr);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"A.idol:On", "A.star:Pick", "A.rookie:On"}));
  EXPECT_EQ(popup->_holder->transform().childCount(), 3);  // built once
}

class Gift : public RewardDialogs {
 protected:
  void SetUp() override {
    RewardDialogs::SetUp();
    // Analytics is initialised before the ads, because the claim test reads the event it sends for
    // the earned coins.
    auto* analytics = GameObject::Create("Analytics")->AddComponent<FirebaseAnalyticHandle>();
    analytics->InitSdkFirebase(engine::sdk::DependencyStatus::Available);
    ads = AdsManager::Instance();
    harness.Frame();
    ads->InitMediation();
    harness.Frames(2);
    engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0;  // watched at once
    popup = LoadDialog<GiftPopup>("GiftPopup");
    // Hands the dialog the fixture's bar, the one the tests watch as the flight's target.
    popup->_coinBarCtrl = bar;
    // Both start at 500, so a credited gift of 20 shows as 520 in the profile and on the bar
    // alike.
    UserData::Instance().SetCoin(500);
    bar->SetCoinTxt(500);
  }
  bool TapClaim() { return ui.Click("Canvas/GiftPopup(Clone)/Popup/ClaimBtn"); }
  AdsManager* ads = nullptr;
  GiftPopup* popup = nullptr;
  engine::Sprite avatar;
};

TEST_F(Gift, ShowsAtOnceWithoutTheBaseOpeningAndClosesOnceWhenTimeRunsOut) {
  int closed = 0;
  popup->ShowGift(&avatar, 20, 2.0f, [&] { ++closed; });
  EXPECT_TRUE(popup->gameObject().activeSelf());
  // The base opening would list the dialog among the active popups; a gift shows itself without
  // joining that list.
  EXPECT_TRUE(Popup::ActivePopups().empty());
  EXPECT_EQ(popup->_coinTxt->text(), "20");
  EXPECT_EQ(popup->_avt->sprite(), &avatar);
  // 1.8 s is just short of the 2 s countdown, and 2.4 s in total is past it.
  harness.Seconds(1.8f);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  harness.Seconds(0.6f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  // Keeps running long after the close to catch a second call of the callback.
  harness.Seconds(3.0f);
  EXPECT_EQ(closed, 1);
}

TEST_F(Gift, TheCloseButtonAlsoRunsTheGiftsCloseCallbackOnce) {
  int closed = 0;
  popup->ShowGift(&avatar, 20, 1.0f, [&] { ++closed; });
  harness.Seconds(0.5f);
  ASSERT_TRUE(ui.Click("Canvas/GiftPopup(Clone)/Popup/HideBtn"));
  // Runs beyond the moment the 1 s countdown would have ended, so a timer that survived the close
  // would call back a second time.
  harness.Seconds(2.0f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(closed, 1);
}

TEST_F(Gift, ARefusedVideoLeavesTheGiftUntilItsCountdownEnds) {
  // The video is shown but earns nothing, so the claim neither credits coins nor closes the gift.
  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = false;
  popup->ShowGift(&avatar, 20, 3.0f, nullptr);
  harness.Seconds(0.5f);
  ASSERT_TRUE(TapClaim());
  // 2 s into the 3 s countdown the gift is still up; the later step brings it to 3.5 s, when it
  // has closed by itself.
  harness.Seconds(1.5f);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(UserData::Instance().GetCoin(), 500);
  harness.Seconds(1.5f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(Gift, AWatchedVideoAddsTheCoinsLogsThemFliesThemAndClosesOnce) {
  int closed = 0;
  // Drops the calls made during set-up, so that the earn event found below belongs to this claim.
  engine::sdk::CallLog::Clear();
  // With the tap at 0.5 s, the countdown ends while the claim is already closing the dialog. Both
  // paths lead to the close callback, which must still run once.
  popup->ShowGift(&avatar, 20, 0.7f, [&] { ++closed; });  // runs out during the claim's exit
  harness.Seconds(0.5f);
  ASSERT_TRUE(TapClaim());
  // Unlike the claim dialog, the gift credits the profile itself: 500 + 20.
  ASSERT_TRUE(FramesUntil([&] { return UserData::Instance().GetCoin() == 520; }, 2.0f));
  nlohmann::ordered_json earned;  // name -> value of the earn event's parameters
  for (const auto& c : engine::sdk::CallLog::Of("analytics"))
    if (c.call == "LogEvent" && c.args["name"] == "earn_virtual_currency")
      for (const auto& p : c.args["parameters"]) earned[p["name"].get<std::string>()] = p["value"];
  EXPECT_EQ(earned.value("virtual_currency_name", ""), "coin");
  EXPECT_EQ(earned.value("value", 0), 20);
  EXPECT_EQ(earned.value("item_name", ""), "gameplay-gift");
  bool askedForGift = false, logged = false;  // the ad request's reason and the resource log
  // Looks through the logs still waiting to be sent. The two texts are matched independently, so
  // neither their order nor other entries matter.
  for (const auto& log : Zelmar::ZelmarAnalytics::LogSendService::Instance().Pending()) {
    askedForGift |= log->ToText().find("ClaimGift") != std::string::npos;
    logged |= log->ToText().find("live-gift") != std::string::npos;
  }
  EXPECT_TRUE(askedForGift);
  EXPECT_TRUE(logged);

  ClaimCoinCtrl* coins = UIManager::Instance()->CoinAnim();
  EXPECT_EQ(coins->_coinTxt->text(), "+20");
  EXPECT_FALSE(coins->_overlay->raycastTarget());   // the stream stays playable
  EXPECT_EQ(coins->_holder->position().x, 540.0f);  // from the screen's centre
  EXPECT_EQ(coins->_holder->position().y, 960.0f);
  // Above 0 means the bar did not change in the first frame stepped, so the count waits for a coin
  // to arrive.
  ASSERT_GT(UntilBarMoves(bar), 0.0f);
  ExpectCountsUpOverSevenTenths(bar, 520);
  harness.Seconds(2.0f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(closed, 1);
}

TEST_F(Gift, TheDelayedGiftRingsThePhoneThenShowsADonation) {
  GameRewardDataSO rewards;
  // A single amount, and a single icon below, so whichever entry the gift picks the result is
  // known.
  rewards.DonateCoins = {35};
  GameManager::Instance()->_gameReward = &rewards;
  GameObject* phoneObject = GameObject::Create<engine::RectTransform>("Phone", canvas);
  phoneObject->SetActive(false);
  auto* phone = phoneObject->AddComponent<PhoneCtrl>();
  phone->_phoneIcon = GameObject::Create<engine::RectTransform>("Icon", phoneObject)->AddComponent<engine::Image>();
  popup->_phone = phone;
  popup->_botIcons = {&avatar};
  // Shortens the wait to 1 s. The overload without arguments waits this long, rings the phone and
  // then shows the gift.
  popup->_delayShowGift = 1.0f;
  popup->ShowGift();
  // 0.9 s is just before the ring and 1.1 s just after it.
  harness.Seconds(0.9f);
  EXPECT_FALSE(phoneObject->activeSelf());
  harness.Seconds(0.2f);
  EXPECT_TRUE(phoneObject->activeSelf());
  EXPECT_FALSE(popup->gameObject().activeSelf());  // the phone rings first
  ASSERT_TRUE(FramesUntil([&] { return popup->gameObject().activeSelf(); }, 3.0f));
  EXPECT_EQ(popup->_coinTxt->text(), "35");
  EXPECT_EQ(popup->_avt->sprite(), &avatar);
}

// A gift must not outlive its stream over the next screen: ended while waiting it never shows;
// ended on screen it closes at once, its close callback run; the next stream's gift still shows.
TEST_F(Gift, EndingTheStreamDropsAWaitingGiftAndClosesAShownOne) {
  GameRewardDataSO rewards;
  rewards.DonateCoins = {35};
  GameManager::Instance()->_gameReward = &rewards;
  popup->_botIcons = {&avatar};
  popup->_delayShowGift = 1.0f;
  popup->ShowGift();
  harness.Seconds(0.5f);
  // Ends the stream halfway through the 1 s delay; the 2 s that follow run past the time the gift
  // was due.
  popup->EndGift();
  harness.Seconds(2.0f);
  EXPECT_FALSE(popup->gameObject().activeSelf());

  int closed = 0;
  // The 8 s countdown is far longer than the test waits, so the close seen below can only come
  // from EndGift.
  popup->ShowGift(&avatar, 20, 8.0f, [&] { ++closed; });
  harness.Seconds(0.5f);
  popup->EndGift();
  harness.Seconds(1.0f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(closed, 1);

  // Neither way of ending may leave the dialog blocked, so a new gift is started and must still
  // appear.
  popup->ShowGift();
  ASSERT_TRUE(FramesUntil([&] { return popup->gameObject().activeSelf(); }, 3.0f));
  EXPECT_EQ(popup->_coinTxt->text(), "35");
}

// Runs against the full main scene, where the dialogs are already part of the hierarchy and are
// reached through UIManager instead of being loaded as prefabs.
class RewardOnMainScene : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);  // loading hands over to home
  }
  engine::testing::Harness harness;
};

TEST_F(RewardOnMainScene, ClaimedCoinsFlyToTheHomeCoinBarWhichCountsUpToTheNewValue) {
  UIManager* ui = UIManager::Instance();
  CoinBarCtrl* home = ui->Home()->CoinBar();
  ASSERT_TRUE(ui->Home()->gameObject().activeSelf());
  // The claim sends its coins to the active bar, so this has to be the home bar before the flight
  // can be judged.
  ASSERT_EQ(CoinBarCtrl::GetActiveCoinBar(), home);
  // Taken from the bar because the scene sets the starting amount; the final check is relative to
  // it.
  const int before = home->CurrentCoin();

  ClaimRewardPopup* popup = ui->ClaimReward();
  popup->ShowPanel("250");
  harness.Seconds(0.5f);
  engine::testing::UiDriver driver;
  // Clicked by object rather than by path, so the test does not depend on where the scene keeps
  // the dialog.
  ASSERT_TRUE(driver.Click(&popup->_claimBtn->gameObject()));
  const std::string start = home->_coinTxt->text();
  // Limits the wait for the first coin. If the text never changes, the loop ends with the counter
  // past 300 and the assertion below fails instead of the test hanging.
  int frames = 0;
  while (home->_coinTxt->text() == start && frames++ < 300) harness.Frame();
  ASSERT_LT(frames, 300) << "the home bar never counted";
  // The count takes 0.7 s from its first change, so 0.8 s lets it finish.
  harness.Seconds(0.8f);
  EXPECT_EQ(home->_coinTxt->text(), std::to_string(before + 250));
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(RewardOnMainScene, TheTitleListShowsEveryTitleOfTheSceneHighestFirst) {
  AchievementPopup* popup = UIManager::Instance()->AchiePopup();
  popup->ShowPopup(nullptr);
  ASSERT_EQ(popup->_achieLines.size(), UIManager::Instance()->Achievement()->Achievements().size());
  // With fewer than two lines, the first and last would be the same and their order would mean
  // nothing.
  ASSERT_GE(popup->_achieLines.size(), 2u);
  EXPECT_GT(popup->_achieLines.front()->RequireFl(), popup->_achieLines.back()->RequireFl());
  // A line shows the localised title and not its key.
  EXPECT_EQ(popup->_achieLines.front()->_content->text(), engine::Localization::Localize("A.t3"));
}

}  // namespace
