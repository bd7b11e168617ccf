// The special-level offer: one answer per opening, whichever way it is closed.
#include <gtest/gtest.h>

#include <vector>

#include "DialogsFixture.h"
#include "game/ui/SpecialLevelPopup.h"

namespace {

class SpecialLevelTest : public dialogs::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    popup = LoadDialog<SpecialLevelPopup>("SpecialLevelPopup");
  }
  std::string Path(const char* child) const { return "Canvas/SpecialLevelPopup(Clone)/" + std::string(child); }
  bool Shown(const char* child) const { return engine::testing::UiDriver::Find(Path(child))->activeSelf(); }

  SpecialLevelPopup* popup = nullptr;
};

TEST_F(SpecialLevelTest, EveryWayOfClosingAnswersOnceAndOnlyAcceptSaysYes) {
  struct Case {
    const char* tap;  // empty: closed by code
    bool answer;
  } cases[] = {
      {"Popup/AcceptBtn", true}, {"Popup/SkipBtn", false}, {"Popup/HideBtn", false}, {"Overlay", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.tap ? c.tap : "code");
    std::vector<bool> answers;
    popup->ShowPopup(GamePlayMode::Gelato, [&](bool yes) { answers.push_back(yes); });
    harness.Seconds(0.5f);
    if (std::string(c.tap) == "Overlay") {
      ui.Tap({40, 40});  // the dimmed area beside the dialog
      ui.Tap({40, 40});
    } else if (*c.tap) {
      EXPECT_TRUE(ui.Click(Path(c.tap)));
      ui.Click(Path(c.tap));  // a second tap during the exit does nothing
    } else {
      popup->HidePopup(nullptr);
    }
    harness.Seconds(0.5f);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
  }
}

TEST_F(SpecialLevelTest, ShowsTheIconAndDescriptionOfTheOfferedModeOnly) {
  popup->ShowPopup(GamePlayMode::Hamburger, nullptr);
  EXPECT_TRUE(Shown("Popup/IconHamburger"));
  EXPECT_TRUE(Shown("Popup/DescHamburger"));
  EXPECT_FALSE(Shown("Popup/IconGelato"));
  EXPECT_FALSE(Shown("Popup/DescGelato"));
  popup->HidePopup(nullptr);  // no answer handler: nothing to call
  harness.Seconds(0.5f);
  popup->ShowPopup(GamePlayMode::Seafood, nullptr);  // no entry for that mode
  EXPECT_FALSE(Shown("Popup/IconHamburger"));
  EXPECT_FALSE(Shown("Popup/IconGelato"));
  EXPECT_FALSE(Shown("Popup/DescHamburger"));
}

}  // namespace
