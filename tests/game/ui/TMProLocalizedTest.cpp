// Localized texts and images: start, the language-changed event (also on inactive started
// objects), the tolerant and strict image variants, A/B sprite sets and capitalization.
#include <gtest/gtest.h>

#include "UiWidgetFixture.h"
#include "engine/io/Localization.h"
#include "engine/ui/Text.h"
#include "game/ui/CaptitalizeString.h"
#include "game/ui/ImageByLanguage.h"
#include "game/ui/ImageLocalization.h"
#include "game/ui/TMProLocalized.h"

namespace {

using engine::GameObject;
using engine::Localization;
using widgets::AddRect;
using widgets::SolidSprite;

// Drives localized texts and images through language changes and checks what they show right after
// the change, with no frame in between. The fixture sets English before each test, since the
// language is static state that a previous test may have left on Vietnamese. Components take their
// first value in the frame after they are added and react to the language event from then on. A
// separate table covers the capitalization helpers, which need no canvas.
class Localized : public widgets::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
  }
  // The four sprites differ in width, so a size taken from a sprite also tells which one was
  // applied.
  std::shared_ptr<engine::Sprite> en = SolidSprite(20, 10, {255, 0, 0, 255});
  std::shared_ptr<engine::Sprite> vi = SolidSprite(30, 10, {0, 255, 0, 255});
  std::shared_ptr<engine::Sprite> enB = SolidSprite(40, 10, {0, 0, 255, 255});
  std::shared_ptr<engine::Sprite> viB = SolidSprite(50, 10, {9, 9, 9, 255});
};

TEST_F(Localized, TextsFollowTheLanguageOnceStarted) {
  auto* go = &AddRect(canvasObject, "OkLabel")->gameObject();
  auto* text = go->AddComponent<engine::Text>();
  go->AddComponent<TMProLocalized>()->LocalizationKey = "UI.Ok";
  auto* later = &AddRect(canvasObject, "Later")->gameObject();
  // Deactivated before the components are added, so the coming frame starts the first label but
  // not this one.
  later->SetActive(false);
  auto* laterText = later->AddComponent<engine::Text>();
  later->AddComponent<TMProLocalized>()->LocalizationKey = "UI.Close";
  h.Frame();
  EXPECT_EQ(text->text(), "OK");
  go->SetActive(false);  // started, now on a hidden screen
  Localization::SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(text->text(), "Đồng ý");
  EXPECT_EQ(laterText->text(), "");  // not started yet
  later->SetActive(true);
  h.Frame();
  EXPECT_EQ(laterText->text(), "Đóng");
  // With one listener destroyed, the next change must pass over it and still reach the label that
  // remains.
  engine::DestroyImmediate(go);
  Localization::SetCurrentLanguage("English");
  EXPECT_EQ(laterText->text(), "Close");
}

TEST_F(Localized, ImagesToleratingOrRequiringEveryLanguage) {
  auto* tolerant = AddRect(canvasObject, "Title")->gameObject().AddComponent<engine::Image>();
  auto* loc = tolerant->gameObject().AddComponent<ImageLocalization>();
  // Both images get an English sprite only, which leaves Vietnamese as the missing entry for the
  // two variants to handle differently.
  loc->m_Languages.Add("English", en.get());
  auto* strict = AddRect(canvasObject, "Logo")->gameObject().AddComponent<engine::Image>();
  auto* by = strict->gameObject().AddComponent<ImageByLanguage>();
  by->_languages.Add("English", en.get());
  h.Frame();
  EXPECT_EQ(tolerant->sprite(), en.get());
  // 20 by 10 is the size of the English sprite: applying a sprite also resizes the rect to fit it.
  EXPECT_EQ(tolerant->rectTransform()->sizeDelta(), (engine::Vector2{20, 10}));
  EXPECT_EQ(strict->sprite(), en.get());
  Localization::SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(tolerant->sprite(), en.get());  // unchanged, no error
  EXPECT_EQ(strict->sprite(), en.get());    // kept, with an error
  EXPECT_TRUE(
      h.log().Contains(engine::LogLevel::Error, "ImageByLanguage on 'Canvas/Logo' has no sprite for Vietnamese."));
}

TEST_F(Localized, AbVariantsSwapSpriteSetsAtOnce) {
  auto* img = AddRect(canvasObject, "Banner")->gameObject().AddComponent<engine::Image>();
  auto* ab = img->gameObject().AddComponent<ABTestImageByLanguage>();
  ab->_languages = {{"English", en.get()}, {"Vietnamese", vi.get()}};
  ab->_languagesB = {{"English", enB.get()}, {"Vietnamese", viB.get()}};
  auto* img2 = AddRect(canvasObject, "Banner2")->gameObject().AddComponent<engine::Image>();
  auto* ab2 = img2->gameObject().AddComponent<ABTestImageLocalization>();
  ab2->m_Languages = {{"English", en.get()}, {"Vietnamese", vi.get()}};
  ab2->m_LanguagesB = {{"English", enB.get()}, {"Vietnamese", viB.get()}};
  h.Frame();
  EXPECT_EQ(img->sprite(), en.get());
  // False selects the B set: the image goes from the 20 wide sprite to the 40 wide one within the
  // call.
  ab->SetAB_Value(false);
  ab2->SetAB_Value(false);
  EXPECT_EQ(img->sprite(), enB.get());
  EXPECT_EQ(img2->sprite(), enB.get());
  // Clearing the sprite makes the repeated call visible. If an unchanged value were ignored, the
  // image would stay empty.
  img->SetSprite(nullptr);
  ab->SetAB_Value(false);  // the same value re-applies
  EXPECT_EQ(img->sprite(), enB.get());
  // The chosen set outlives a language change: Vietnamese now gives the 50 wide B sprite, not the
  // 30 wide one from the A set.
  Localization::SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(img->sprite(), viB.get());
  EXPECT_EQ(img2->sprite(), viB.get());
}

// The rows fix the edge cases: empty input stays empty, a double blank is not collapsed, and the
// accented first letter, more than one byte in UTF-8, is raised as a whole. With a leading blank
// the first-letter variant changes nothing, because it looks only at the first character, while
// the per-word variant still finds the word.
TEST(CaptitalizeStringTest, FirstLetterAndEachWordKeepBlanks) {
  struct Case {
    const char* in;
    const char* first;
    const char* each;
  } cases[] = {
      {"", "", ""},
      {"a", "A", "A"},
      {"red  snapper fish", "Red  snapper fish", "Red  Snapper Fish"},
      {"élan vital", "Élan vital", "Élan Vital"},
      {" lead", " lead", " Lead"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CaptitalizeString::CapitalizeFirstLetter(c.in), c.first) << c.in;
    EXPECT_EQ(CaptitalizeString::CapitalizeEachWord(c.in), c.each) << c.in;
  }
}

}  // namespace
