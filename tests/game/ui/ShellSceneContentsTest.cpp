// The shipped scene holds every screen and dialog the navigator reaches, and a start to the home
// screen loads and runs without a warning or an error.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/core/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/AchieLine.h"
#include "game/cooking_live/AchievementPanel.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/FinishedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/JellyDecorPanel.h"
#include "game/cooking_live/LevelUpPanel.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/events/EasterEventPopup.h"
#include "game/events/NoelLoginPopup.h"
#include "game/events/XMasGachaPanel.h"
#include "game/events/XMasSupermarketPanel.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/DailyMissionPopup.h"
#include "game/progression/DecorPanel.h"
#include "game/progression/GachaPopup.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/supermarket_seafood/EndLivePanel.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/AchievementPopup.h"
#include "game/ui/AskPopup.h"
#include "game/ui/AskRemoveItemPopup.h"
#include "game/ui/BuyComboPopup.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/GiftPopup.h"
#include "game/ui/HomePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/SettingProfilePopup.h"
#include "game/ui/SpecialLevelPopup.h"
#include "game/ui/SpecialPopup.h"
#include "game/ui/TMProLocalized.h"
#include "game/ui/TouchScreenCtrl.h"
#include "game/ui/UIManager.h"
#include "game/ui/ViewerRequestPopup.h"

namespace {

// Runs the real main scene rather than a hand-built canvas, so these checks cover the data as well
// as the code. Each test creates a harness, registers the game's types and only then loads the
// scene, since loading has to know the component types it builds. After that a test either reads
// the objects directly or lets the clock run until the home screen is up, then checks references,
// log entries, text sizes or rectangles. The tests keep no state between them: every one loads the
// scene anew.
TEST(ShippedScene, HoldsEveryScreenAndDialogTheNavigatorReaches) {
  engine::testing::Harness harness;
  game::RegisterGameTypes();
  engine::LoadScene("Scenes/Main");
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  // Plain object pointers let getters of unrelated types share one table. The entries near the end
  // go through the generic lookup instead of a getter of their own.
  const std::vector<std::pair<std::string, const void*>> reached = {
      {"Home", ui->Home()},
      {"Transition", ui->Transition()},
      {"FadeTransition", ui->FadeTransition()},
      {"DoorPanel", ui->DoorPanel()},
      {"CoinAnim", ui->CoinAnim()},
      {"Notify", ui->Notify()},
      {"TouchScreen", ui->TouchScreen()},
      {"PreCooking", ui->PreCooking()},
      {"MakeJelly", ui->MakeJelly()},
      {"MakeGelato", ui->MakeGelato()},
      {"JellyDecor", ui->JellyDecor()},
      {"Completed", ui->Completed()},
      {"GamePlayLive", ui->GamePlayLive()},
      {"FinishedPanel", ui->FinishedPanel()},
      {"LevelUpPanel", ui->LevelUpPanel()},
      {"Achievement", ui->Achievement()},
      {"Supermarket", ui->Supermarket()},
      {"PayPanel", ui->PayPanel()},
      {"SupermarketLive", ui->SupermarketLive()},
      {"EndLive", ui->EndLive()},
      {"PartTimeJob", ui->PartTimeJob()},
      {"Decor", ui->Decor()},
      {"GachaPopup", ui->GachaPopup()},
      {"DailyLogin", ui->DailyLogin()},
      {"XMasSupermarketPanel", ui->XMasSupermarketPanel()},
      {"XMasGachaPanel", ui->XMasGachaPanel()},
      {"NoelLoginPopup", ui->NoelLoginPopup()},
      {"SpecialPopup", ui->SpecialPopup()},
      {"AskPopup", ui->AskPopup()},
      {"NotEnoughMoney", ui->NotEnoughMoney()},
      {"ClaimReward", ui->ClaimReward()},
      {"GiftPopup", ui->GiftPopup()},
      {"AchiePopup", ui->AchiePopup()},
      {"ViewerRequest", ui->ViewerRequest()},
      {"MissionPopup", ui->MissionPopup()},
      {"SettingProfile", ui->SettingProfile()},
      {"RateUs", ui->RateUs()},
      {"HomePopupCtrl", ui->Get<HomePopupCtrl>()},
      {"SpecialLevelPopup", ui->Get<SpecialLevelPopup>()},
      {"AskRemoveItemPopup", ui->Get<AskRemoveItemPopup>()},
      {"BuyComboPopup", ui->Get<BuyComboPopup>()},
      {"DailyMissionPopup", ui->Get<DailyMissionPopup>()},
      {"EasterEventPopup", ui->Get<EasterEventPopup>()},
  };
  // A failed expectation does not end the loop, so one run names every missing entry.
  for (const auto& [name, found] : reached) EXPECT_NE(found, nullptr) << name;
}

TEST(ShippedScene, AStartToTheHomeScreenLogsNoWarningOrError) {
  engine::testing::Harness harness;
  game::RegisterGameTypes();
  engine::LoadScene("Scenes/Main");
  harness.Seconds(6.0f);
  // Without this check a start that got stuck before home could pass simply by logging nothing.
  ASSERT_TRUE(UIManager::Instance()->Home()->gameObject().activeInHierarchy());
  // The log is read after the six seconds, so entries from loading count as well as those from the
  // running home screen, and each becomes a failure with its own text.
  for (engine::LogLevel level : {engine::LogLevel::Warning, engine::LogLevel::Error})
    for (const std::string& text : harness.log().Texts(level)) ADD_FAILURE() << text;
}

// Why a text as drawn leaves its rectangle, or nothing when it fits (a pixel of slack).
std::string Overflow(engine::FontCache& fonts, const engine::Text& text) {
  const engine::Rect r = text.rectTransform()->rect();
  // The text is laid out in its own rectangle size, so wrapping or shrinking that depends on the
  // space is part of what gets measured.
  const engine::Vector2 drawn = engine::TextPainter::DrawnExtent(fonts, text, {r.width, r.height});
  // Width is tested first, so a text too large both ways reports only its width. In a rectangle
  // 200 wide, 200.8 passes within the slack, while 203 gives "203 wide in 200".
  if (drawn.x > r.width + 1) return fmt::format("{:.0f} wide in {:.0f}", drawn.x, r.width);
  if (drawn.y > r.height + 1) return fmt::format("{:.0f} high in {:.0f}", drawn.y, r.height);
  return {};
}

TEST(ShippedScene, EveryTextFitsItsRectangleInEveryLanguage) {
  engine::testing::Harness harness;
  // Held until the end of the test, because the font cache needs the library for every measurement
  // below.
  auto renderer = engine::Renderer::Offscreen();  // opens the font library
  ASSERT_TRUE(renderer);
  engine::FontCache fonts;
  game::RegisterGameTypes();
  engine::LoadScene("Scenes/Main");
  // Lets the start run through to home before measuring, so that layouts and texts set on the way
  // are in place.
  harness.Seconds(6.0f);
  UIManager* ui = UIManager::Instance();
  // The title list builds its lines when it first wakes.
  ui->AchiePopup()->gameObject().SetActive(true);
  ui->AchiePopup()->gameObject().SetActive(false);
  // Collects the places where a follower title can appear: the line in the settings dialog and
  // each line of the title list.
  std::vector<engine::Text*> titleTexts = {
      engine::testing::UiDriver::Find("Canvas/SettingProfilePopup/Popup/AchievTxt")->GetComponent<engine::Text>()};
  // Inactive objects are included, since the title list has just been switched off again.
  for (AchieLine* line : ui->gameObject().GetComponentsInChildren<AchieLine>(true))
    titleTexts.push_back(line->_content.Get());
  // One entry is the settings line alone; more than one proves that the title list did build its
  // lines, without which they would go unmeasured.
  ASSERT_GT(titleTexts.size(), 1u);

  for (const std::string& language : engine::Localization::Languages()) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
    // Walks inactive objects too, so closed dialogs are measured without opening them one by one.
    for (TMProLocalized* localized : ui->gameObject().GetComponentsInChildren<TMProLocalized>(true)) {
      auto* text = localized->GetComponent<engine::Text>();
      // The localizing component may sit on an object without this text type, and then there is
      // nothing to measure.
      if (!text) continue;
      // The text is set here directly rather than left to the component, because an inactive one
      // might not react to the change of language.
      text->SetText(engine::Localization::Localize(localized->LocalizationKey));
      // Comparing with an empty string makes the failure print the measured size next to the
      // language and the path.
      EXPECT_EQ(Overflow(fonts, *text), "") << language << ": '" << text->text() << "' at " << text->path();
    }
    // Any title may land in any of these places as the followers grow, so each key is tried in
    // each text, not just the one the current profile would show.
    for (const auto& [followers, key] : ui->Achievement()->Achievements()) {
      for (engine::Text* text : titleTexts) {
        text->SetText(engine::Localization::Localize(key));
        EXPECT_EQ(Overflow(fonts, *text), "") << language << ": '" << text->text() << "' at " << text->path();
      }
    }
  }
}

TEST(ShippedScene, TheThoughtBubbleLeavesTheCharactersFaceFree) {
  engine::testing::Harness harness;
  game::RegisterGameTypes();
  engine::LoadScene("Scenes/Main");
  auto* character = engine::testing::UiDriver::Find("Canvas/HomePanel/HomeCharacter")->transform().AsRectTransform();
  auto* bubble =
      engine::testing::UiDriver::Find("Canvas/HomePanel/HomeCharacter/ThoughtBubble")->transform().AsRectTransform();
  ASSERT_TRUE(character && bubble);
  // In the character's own space: the face is the top 45 % of its picture, its middle 60 %; the
  // bubble at its full size (it grows from nothing when shown).
  const engine::Rect body = character->rect();
  // The face reaches 0.3 of the width to either side of the centre, 60 % in all, and 45 % of the
  // height down from the top. A body 400 by 1000 centred on zero gives x from -120 to 120 and y
  // from 50 to 500.
  const engine::Rect face = engine::Rect::MinMax(body.center().x - body.width * 0.3f, body.yMax() - body.height * 0.45f,
                                                 body.center().x + body.width * 0.3f, body.yMax());
  // The anchored position is used as the bubble's centre in the character's space, which holds as
  // long as its pivot is in its middle and its anchor lies at the space's origin. Changing either
  // in the scene means changing this sum.
  const engine::Vector2 at = bubble->anchoredPosition();
  // From centre to lower left corner: a bubble of 200 by 100 at (300, 400) starts at (200, 350),
  // clear of a face that ends at x 120.
  const engine::Rect shown{at.x - bubble->rect().width / 2, at.y - bubble->rect().height / 2, bubble->rect().width,
                           bubble->rect().height};
  EXPECT_FALSE(shown.Overlaps(face)) << "bubble " << shown.x << "," << shown.y << " " << shown.width << "x"
                                     << shown.height << " over the face " << face.x << "," << face.y;
}

TEST(ShippedScene, ATabletScreenGetsTheTabletCanvasAndTheHomeBackgroundCoversIt) {
  // One screen size with the canvas settings that it must lead to.
  struct Case {
    int width, height;
    engine::Vector2 reference;
    float match;
  };
  // The phone is 1080/1920 = 0.5625 wide for its height, the tablet 1536/2048 = 0.75; the wider
  // shape must switch both the reference size and the match value.
  for (const Case& c : {Case{1080, 1920, {1080, 1920}, 0.0f}, Case{1536, 2048, {1536, 2048}, 1.0f}}) {
    SCOPED_TRACE(fmt::format("{}x{}", c.width, c.height));
    // A new harness for each case, so the second size starts from a fresh scene.
    engine::testing::Harness harness;
    // Set before the scene loads, so that whatever picks the canvas settings during start-up
    // already sees this size.
    engine::Screen::SetResolution(c.width, c.height);
    game::RegisterGameTypes();
    engine::LoadScene("Scenes/Main");
    harness.Seconds(4.0f);
    auto* scaler = UIManager::Instance()->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution(), c.reference);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match);
    const engine::Vector2 canvas = UIManager::Instance()->CanvasSize();
    auto* background = engine::testing::UiDriver::Find("Canvas/HomePanel/Background")->transform().AsRectTransform();
    // The rectangle's size leaves out the object's own scale, so it is multiplied in: 1080 wide at
    // scale 1.5 covers 1620. The x scale stands for both axes, which is right only while the
    // picture is scaled evenly.
    const float scale = background->localScale().x;
    // Half a unit of slack absorbs rounding: 1535.6 still counts as covering 1536.
    EXPECT_GE(background->rect().width * scale + 0.5f, canvas.x);
    EXPECT_GE(background->rect().height * scale + 0.5f, canvas.y);
  }
}

}  // namespace
