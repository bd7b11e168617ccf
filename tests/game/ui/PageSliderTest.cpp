// The page slider: skipping and wrapping, the slide's start and end states, dropped requests,
// the page hooks' order and the auto timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWidgetFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "game/ui/PageCtrl.h"
#include "game/ui/PageSlider.h"

namespace {

// Checks a slider that shows one page at a time and moves between pages by call, button or timer.
// A request looks for the next page that isn't skipped, slides it in beside the old one and, at
// the end, changes the index and calls the hide and show hooks. Requests made during a slide are
// dropped. The page components write their hook calls through this pointer, which SetUp aims at
// the running test's own list before the pages exist.
std::vector<std::string>* gHooks = nullptr;

class LoggingPage : public PageCtrl {
  QUIMBEL_COMPONENT(LoggingPage, PageCtrl)
 public:
  void ShowPage() override { gHooks->push_back("show " + gameObject().name()); }
  void HidePage() override {
    gHooks->push_back("hide " + gameObject().name());
    PageCtrl::HidePage();
  }
};

class PageSliderTest : public widgets::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    gHooks = &hooks;
    auto* root = widgets::AddRect(canvasObject, "Slider", {1000, 600});
    for (int i = 0; i < 3; ++i) {
      // The (30, 40) offset lets the first test see that Start really moves the pages to the
      // centre.
      auto* page = widgets::AddRect(&root->gameObject(), "Page" + std::to_string(i), {1000, 600}, {30, 40});
      pages.push_back(page->gameObject().AddComponent<engine::CanvasGroup>());
      page->gameObject().AddComponent<LoggingPage>();
    }
    // The pages and buttons are assigned before the first frame, because Start runs in that frame
    // and sets up the pages it finds.
    slider = root->gameObject().AddComponent<PageSlider>();
    for (auto* p : pages) slider->_pages.emplace_back(p);
    slider->_leftButton = AddButton("Left", -400);
    slider->_rightButton = AddButton("Right", 400);
    // Off by default here, so that only the tests that switch it on see slides they didn't ask
    // for.
    slider->_autoSlide = false;
    h.Frame();  // Start
  }
  engine::Button* AddButton(const char* name, float x) {
    // At y = -700 the buttons lie below the 600-high slider, where no page can cover them.
    auto* rt = widgets::AddRect(canvasObject, name, {100, 100}, {x, -700});
    rt->gameObject().AddComponent<engine::Image>();
    return rt->gameObject().AddComponent<engine::Button>();
  }
  // Runs a slide to its end.
  void Settle() { h.Seconds(slider->_slideDuration + 0.05f); }

  std::vector<engine::CanvasGroup*> pages;
  PageSlider* slider = nullptr;
  std::vector<std::string> hooks;
  engine::testing::UiDriver ui;
};

TEST_F(PageSliderTest, StartShowsTheCurrentPageOnlyAndCentresEveryPage) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(pages[i]->alpha(), i == 0 ? 1.0f : 0.0f);
    EXPECT_EQ(pages[i]->interactable(), i == 0);
    EXPECT_EQ(pages[i]->blocksRaycasts(), i == 0);
    EXPECT_FLOAT_EQ(pages[i]->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(pages[i]->transform().localPosition().y, 0.0f);
  }
}

TEST_F(PageSliderTest, SkippedPagesArePassedOverInBothDirections) {
  struct Case {
    int from;
    bool next;
    int to;
  };
  slider->SetSkipPage(1);
  // With page 1 skipped, going on from 0 passes over 1 to 2, and going on from 2 wraps to 0.
  // Backwards, 0 wraps to 2, and 2 passes over 1 to 0.
  const Case cases[] = {{0, true, 2}, {2, true, 0}, {0, false, 2}, {2, false, 0}};
  for (const Case& c : cases) {
    slider->_currentIndex = c.from;
    // The first argument is the candidate and not the current page, so it may be -1 or 3 and has
    // to be wrapped.
    EXPECT_EQ(slider->GetNextValidIndex(c.from + (c.next ? 1 : -1), c.next ? 1 : -1), c.to)
        << c.from << (c.next ? " next" : " prev");
  }
  slider->SetShowPage(1);
  slider->_currentIndex = 0;
  EXPECT_EQ(slider->GetNextValidIndex(1, 1), 1);
  EXPECT_EQ(slider->GetNextValidIndex(-1, -1), 2);
}

TEST_F(PageSliderTest, NextPageSlidesTheNewPageInFromTheRightAndHandsOverAtTheEnd) {
  slider->NextPage();
  EXPECT_TRUE(slider->_isAnimating);
  EXPECT_TRUE(pages[1]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(pages[1]->alpha(), 0.0f);
  EXPECT_FALSE(pages[1]->interactable());
  EXPECT_FLOAT_EQ(pages[1]->transform().localPosition().x, 1000.0f);  // -d x distance with d = -1
  EXPECT_TRUE(ui.Click(&slider->_rightButton->gameObject()));         // dropped during the slide
  // The fade is shorter than the slide: the pages have swapped their alpha by now, yet the slide
  // is still running and no hook has been called.
  h.Seconds(slider->_fadeDuration + 0.02f);
  EXPECT_FLOAT_EQ(pages[1]->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(pages[0]->alpha(), 0.0f);
  EXPECT_TRUE(hooks.empty());
  Settle();
  EXPECT_FALSE(slider->_isAnimating);
  EXPECT_EQ(slider->_currentIndex, 1);
  EXPECT_FALSE(pages[0]->gameObject().activeSelf());
  // The old page goes back to the centre while hidden, so its next slide starts from a known
  // place.
  EXPECT_FLOAT_EQ(pages[0]->transform().localPosition().x, 0.0f);
  EXPECT_FALSE(pages[0]->blocksRaycasts());
  EXPECT_TRUE(pages[1]->interactable());
  EXPECT_TRUE(pages[1]->blocksRaycasts());
  EXPECT_FLOAT_EQ(pages[1]->transform().localPosition().x, 0.0f);
  // The old page is told to hide before the new one is told to show.
  EXPECT_EQ(hooks, (std::vector<std::string>{"hide Page0", "show Page1"}));
  Settle();
  EXPECT_EQ(slider->_currentIndex, 1);  // the dropped tap never slid
}

TEST_F(PageSliderTest, ThePreviousButtonSlidesTheOldPageToTheRightAndWraps) {
  EXPECT_TRUE(ui.Click(&slider->_leftButton->gameObject()));
  EXPECT_TRUE(slider->_isAnimating);
  // Going back from page 0 wraps to page 2, which starts at -1000 and has moved only a little
  // during the click's frames.
  EXPECT_LT(pages[2]->transform().localPosition().x, -990.0f);  // came in from -distance, two frames ago
  h.Seconds(0.25f);
  EXPECT_GT(pages[0]->transform().localPosition().x, 0.0f);
  Settle();
  EXPECT_EQ(slider->_currentIndex, 2);
}

TEST_F(PageSliderTest, WithEveryOtherPageSkippedNothingSlides) {
  slider->SetSkipPage(1);
  slider->SetSkipPage(2);
  slider->_autoSlide = true;
  slider->NextPage();
  slider->PrevPage();
  EXPECT_FALSE(slider->_isAnimating);
  // Longer than two automatic delays of 4 s, so the timer also gets its chance and finds nowhere
  // to go.
  h.Seconds(9.0f);
  EXPECT_EQ(slider->_currentIndex, 0);
  EXPECT_TRUE(hooks.empty());
}

TEST_F(PageSliderTest, TheAutoTimerChangesPageEveryDelayPlusTheSlideTime) {
  slider->_autoSlide = true;
  h.Seconds(3.9f);
  EXPECT_FALSE(slider->_isAnimating);
  h.Seconds(0.2f);
  EXPECT_TRUE(slider->_isAnimating);
  h.Seconds(0.5f);
  EXPECT_EQ(slider->_currentIndex, 1);
  // 8.4 s in all. A timer that also ran during the slide would have started the next one at 8 s
  // and failed the checks below.
  h.Seconds(3.8f);  // the timer counts only while idle: the next slide comes 4 s after this one ended
  EXPECT_EQ(slider->_currentIndex, 1);
  EXPECT_FALSE(slider->_isAnimating);
  h.Seconds(0.3f);
  EXPECT_TRUE(slider->_isAnimating);
  h.Seconds(0.6f);
  EXPECT_EQ(slider->_currentIndex, 2);
}

// Uses its own harness without the fixture. No pages or buttons are set, so Start, both requests
// and 5 s of updates must cope with an empty list.
TEST(PageSliderEmpty, WithoutPagesNothingSlides) {
  engine::testing::Harness h;
  auto* go = engine::GameObject::Create<engine::RectTransform>("Slider");
  auto* slider = go->AddComponent<PageSlider>();
  h.Frame();
  slider->NextPage();
  slider->PrevPage();
  h.Seconds(5.0f);
  EXPECT_FALSE(slider->_isAnimating);
  EXPECT_EQ(slider->_currentIndex, 0);
}

}  // namespace
