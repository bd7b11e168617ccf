// Controls and graphics: image fill and native size, rich text runs, toggles, input fields,
// dropdowns, a button's click bound to a script.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::Color;
using engine::TextRun;
using engine::Vector2;
using Strings = std::vector<std::string>;
using Kind = engine::TextRun::Kind;

// Takes its canvas and the simulated taps from the shared UI fixture and adds nothing, so these
// tests run under a suite name of their own.
class ControlsTest : public uitest::UiTest {};

TEST_F(ControlsTest, FillAmountIsClampedToTheUnitRange) {
  auto* image = uitest::AddImage(canvasObject, "Bar", {100, 10});
  // NaN needs its own case: comparisons with it are false, so a clamp built only on "less than"
  // and "greater than" can let it through. It is expected to become 0.
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f},
                                           {1.5f, 1.0f},   {0.0f, 0.0f},
                                           {1.0f, 1.0f},   {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  for (auto [in, out] : cases) {
    image->SetFillAmount(in);
    EXPECT_EQ(image->fillAmount(), out) << "input " << in;
  }
}

TEST_F(ControlsTest, BindClickCallsItsTargetWithItsArgumentsWhileTheTargetLives) {
  // Records the argument of each call, so the test can see which binding fired and how often.
  struct Target : engine::Script {
    std::vector<int> got;
    void Got(int n) { got.push_back(n); }
  };
  auto* button = uitest::AddImage(canvasObject, "Btn", {200, 100})->gameObject().AddComponent<engine::Button>();
  auto* target = engine::GameObject::Create("Target")->AddComponent<Target>();
  // With no button, given as a null pointer or an empty reference, nothing is bound and the
  // returned id is 0. The arguments 1 and 2 would show up in the list below if these calls had any
  // effect.
  EXPECT_EQ(engine::BindClick(static_cast<engine::Button*>(nullptr), target, &Target::Got, 1), 0u);
  EXPECT_EQ(engine::BindClick(engine::Ref<engine::Button>(), target, &Target::Got, 2), 0u);
  EXPECT_NE(engine::BindClick(engine::Ref<engine::Button>(button), target, &Target::Got, 7), 0u);
  ui.Tap({540, 960});
  ui.Tap({540, 960});
  // The argument is stored when binding and passed again on each click, so two taps give 7 twice.
  EXPECT_EQ(target->got, (std::vector<int>{7, 7}));
  // Destroys at once and not at the end of a frame, so the listener count can be checked on the
  // next line.
  engine::DestroyImmediate(&target->gameObject());
  EXPECT_EQ(button->onClick.Count(), 0u);  // expired with its target
  // A tap on a button whose only listener is gone must pass without calling into the destroyed
  // target.
  ui.Tap({540, 960});
}

TEST_F(ControlsTest, NativeSizeIsTheSpritesPixelSize) {
  engine::Sprite sprite;
  sprite.size = {64, 32};
  auto* image = uitest::AddImage(canvasObject, "Icon", {10, 10});
  image->SetNativeSize();  // without a sprite nothing changes
  EXPECT_EQ(image->rectTransform()->rect().size(), (Vector2{10, 10}));
  image->SetSprite(&sprite);
  image->rectTransform()->SetAnchorMax({1, 1});  // stretched: native size collapses the anchors
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), (Vector2{64, 32}));
  // With equal anchors the size no longer includes a share of the parent, so it can be exactly the
  // sprite's 64 x 32.
  EXPECT_EQ(image->rectTransform()->anchorMax(), image->rectTransform()->anchorMin());
}

TEST(TextParse, TagsBecomeStyledRuns) {
  const Color white = Color::white();
  const Color red = Color::red();
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // Each run carries the full style that applies to it: colour, size and bold. A size in per cent
  // is taken of the base size, so 50% of 40 is 20, and a plain number replaces it. Both <br> and a
  // newline become a LineBreak run with empty text. A colour that cannot be read leaves its
  // opening tag as text, while closing tags with nothing to close are dropped.
  const Case cases[] = {
      {"plain", {{Kind::Text, "plain", white, 40, false}}},
      {"a<color=#FF0000>b</color>c",
       {{Kind::Text, "a", white, 40, false}, {Kind::Text, "b", red, 40, false}, {Kind::Text, "c", white, 40, false}}},
      {"<color=red><b>x</b></color>", {{Kind::Text, "x", red, 40, true}}},
      {"<size=60>big</size><size=50%>half</size>",
       {{Kind::Text, "big", white, 60, false}, {Kind::Text, "half", white, 20, false}}},
      {"one<br>two\nthree",
       {{Kind::Text, "one", white, 40, false},
        {Kind::LineBreak, "", white, 40, false},
        {Kind::Text, "two", white, 40, false},
        {Kind::LineBreak, "", white, 40, false},
        {Kind::Text, "three", white, 40, false}}},
      {"hi <sprite name=emoji_3>!",
       {{Kind::Text, "hi ", white, 40, false},
        {Kind::Sprite, "emoji_3", white, 40, false},
        {Kind::Text, "!", white, 40, false}}},
      {"<sprite name=\"coin\">", {{Kind::Sprite, "coin", white, 40, false}}},
      {"1 < 2 <i>x</i>", {{Kind::Text, "1 < 2 <i>x</i>", white, 40, false}}},  // unknown tags stay text
      {"<color=#zz>no</color>", {{Kind::Text, "<color=#zz>no", white, 40, false}}},
      {"</b></color>unbalanced", {{Kind::Text, "unbalanced", white, 40, false}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Text::Parse(c.text, white, 40, false, true), c.runs) << c.text;
  }
  // With the last argument false, rich text is off and the tags come out as plain characters in a
  // single run.
  EXPECT_EQ(engine::Text::Parse("<b>raw</b>", white, 40, false, false),
            (std::vector<TextRun>{{Kind::Text, "<b>raw</b>", white, 40, false}}));
}

TEST_F(ControlsTest, TextReportsPlainTextLinesAndAnEstimatedSize) {
  auto* text = uitest::AddRect(canvasObject, "Label", {1000, 100})->gameObject().AddComponent<engine::Text>();
  text->SetFontSize(40);
  text->SetText("<color=#00FF00>Hello</color><br>Wide line here");
  EXPECT_EQ(text->plainText(), "Hello\nWide line here");
  EXPECT_EQ(text->lineCount(), 2);
  // Both lines use size 40, so half the height is one line; it serves as the measure for the
  // size-80 check at the end.
  const float oneLine = text->preferredHeight() / 2.0f;
  EXPECT_GT(text->preferredWidth(), 0.0f);
  text->SetText("Hello\nWide line here, and longer still");
  const float wider = text->preferredWidth();
  // The same text as before with only bold added, so a difference in width can come from the style
  // alone.
  text->SetText("<b>Hello\nWide line here, and longer still</b>");
  EXPECT_GT(text->preferredWidth(), wider) << "bold is wider";
  // The base size is still 40. Twice the size gives twice the line height, taken from the run and
  // not from the component's font size.
  text->SetText("<size=80>A</size>");
  EXPECT_EQ(text->preferredHeight(), 2.0f * oneLine) << "a line is as tall as its largest size";
}

TEST_F(ControlsTest, ToggleNotifiesOnlyWhenAskedAndGroupsKeepOneOnWithTheCheckMarkShownWhileOn) {
  // The toggles sit 200 to the left and right of the middle, so a tap at x = 340 hits A and leaves
  // B alone.
  auto* a = uitest::AddImage(canvasObject, "A", {100, 100}, {-200, 0})->gameObject().AddComponent<engine::Toggle>();
  auto* b = uitest::AddImage(canvasObject, "B", {100, 100}, {200, 0})->gameObject().AddComponent<engine::Toggle>();
  auto* checkA = uitest::AddImage(&a->gameObject(), "Check", {80, 80});
  auto* checkB = uitest::AddImage(&b->gameObject(), "Check", {80, 80});
  checkA->SetEnabled(false);  // the toggle decides
  a->SetGraphic(checkA);
  b->SetGraphic(checkB);
  // A toggle starts switched on, and assigning its graphic applies that state at once.
  EXPECT_TRUE(checkA->enabled());
  Strings changes;
  a->onValueChanged.Add([&](bool on) { changes.push_back(std::string("A=") + (on ? "on" : "off")); });
  b->onValueChanged.Add([&](bool on) { changes.push_back(std::string("B=") + (on ? "on" : "off")); });
  // Updates the state and the check mark but raises no event, which is why the list is still
  // empty.
  a->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(a->isOn());
  EXPECT_FALSE(checkA->enabled());
  EXPECT_TRUE(changes.empty());
  ui.Tap({340, 960});  // tapping flips it
  EXPECT_EQ(changes, (Strings{"A=on"}));

  auto* group = canvasObject->AddComponent<engine::ToggleGroup>();
  a->SetGroup(group);
  b->SetGroup(group);  // B is on too: joining turns A off
  // Joining the group switched A off; clearing the list leaves only what the next tap causes.
  changes.clear();
  ui.Tap({340, 960});
  // The group turns the other toggle off before the tapped one reports, so listeners never hear of
  // two being on.
  EXPECT_EQ(changes, (Strings{"B=off", "A=on"}));
  EXPECT_TRUE(checkA->enabled());
  EXPECT_FALSE(checkB->enabled());  // turned off by the group
  ui.Tap({340, 960});               // the only one on cannot be switched off
  EXPECT_TRUE(a->isOn());
  EXPECT_EQ(group->ActiveToggles(), (std::vector<engine::Toggle*>{a}));
}

TEST(InputFieldText, TheCharacterLimitCountsUtf16Units) {
  struct Case {
    const char* text;
    int limit;
    const char* kept;
    int units;
  };
  // A limit of 0 means no limit. Characters beyond U+FFFF take two UTF-16 units, so the emoji fits
  // with a limit of 4 (2 + 2) but is dropped whole with 3, never cut in half. The literals are
  // split before the c because it is a hex digit and would otherwise be read as part of the
  // escape.
  const Case cases[] = {
      {"hello", 3, "hel", 3},
      {"hello", 0, "hello", 5},
      {"héllo", 2, "hé", 2},  // é is one unit (two bytes)
      {"ab\xF0\x9F\x98\x80"
       "c",
       3, "ab", 2},  // the emoji needs two units: it does not fit in one
      {"ab\xF0\x9F\x98\x80"
       "c",
       4, "ab\xF0\x9F\x98\x80", 4},
      {"", 5, "", 0},
  };
  for (const Case& c : cases) {
    std::string kept = engine::InputField::Truncate(c.text, c.limit);
    EXPECT_EQ(kept, c.kept) << c.text << " / " << c.limit;
    // Counted on the shortened text, in units and not in bytes: the e with an accent takes two
    // bytes but counts as one.
    EXPECT_EQ(engine::InputField::Utf16Length(kept), c.units) << c.text;
  }
}

TEST_F(ControlsTest, InputFieldEventsAndAWriteBackHandlerThatSettles) {
  auto* field = uitest::AddImage(canvasObject, "Name", {400, 80})->gameObject().AddComponent<engine::InputField>();
  field->SetCharacterLimit(5);
  Strings events;
  int changes = 0;
  // Like a name limiter: writes back an upper-cased text; the second pass changes nothing.
  field->onValueChanged.Add([&](std::string t) {
    ++changes;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Calls back into the field from its own change event. Typing "a" raises one event, writing
    // "A" raises a second, and writing "A" again is no change, which ends the recursion.
    field->SetText(t);
  });
  field->onSelect.Add([&](std::string) { events.push_back("select"); });
  field->onSubmit.Add([&](std::string t) { events.push_back("submit " + t); });
  field->onEndEdit.Add([&](std::string t) { events.push_back("endEdit " + t); });
  // Returning 0 rejects the character. It then takes no room under the limit and raises no change
  // event.
  field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t { return c == '!' ? 0 : c; };

  ui.Tap({540, 960});
  ASSERT_TRUE(field->isFocused());
  // The validator drops "!", the five letters a to e fill the limit, and f and g no longer fit.
  // That leaves five accepted characters with two events each, the 10 counted below.
  field->TypeText("ab!cdefg");
  EXPECT_EQ(field->text(), "ABCDE");
  EXPECT_EQ(changes, 10) << "each typed character changes it, and each write-back once more";
  // Submitting also ends the edit: submit is raised first, then endEdit, and the field loses
  // focus.
  field->Submit();
  EXPECT_EQ(events, (Strings{"select", "submit ABCDE", "endEdit ABCDE"}));
  EXPECT_FALSE(field->isFocused());
  field->SetText("ABCDE");
  EXPECT_EQ(changes, 10) << "an equal text raises nothing";
}

TEST_F(ControlsTest, DropdownValueIsClampedAndShownInItsCaption) {
  // The caption is a child of the dropdown and gets connected before there are any options, so it
  // has to follow later changes by itself.
  auto* dropdown = uitest::AddImage(canvasObject, "Mode", {400, 80})->gameObject().AddComponent<engine::Dropdown>();
  auto* caption =
      uitest::AddRect(&dropdown->gameObject(), "Label", {300, 60})->gameObject().AddComponent<engine::Text>();
  dropdown->SetCaptionText(caption);
  std::vector<int> values;
  dropdown->onValueChanged.Add([&](int v) { values.push_back(v); });
  dropdown->AddOptions(std::vector<std::string>{"Easy", "Normal", "Hard"});
  // Adding the first options shows the option at the current value, 0, without a SetValue call.
  EXPECT_EQ(caption->text(), "Easy");
  dropdown->SetValue(7);
  // Moves to Normal silently, so the recorded values hold only the clamped 7 and the tap.
  dropdown->SetValueWithoutNotify(1);
  ui.Tap({540, 960});
  EXPECT_EQ(values, (std::vector<int>{2, 2}));  // clamped to the last, then Normal -> Hard by tap
  EXPECT_EQ(caption->text(), "Hard");
  // Without options the value goes back to 0 and the caption is emptied, so no old label stays
  // visible.
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text(), "");
}

}  // namespace
