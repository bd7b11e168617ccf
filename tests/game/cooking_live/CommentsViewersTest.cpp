// The comment column (row text, the push-up and fade at _maxShow, the queue, the player's chat)
// and the viewer count's drift.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unicode/uvernum.h>

#include <regex>
#include <set>

#include "LiveFixture.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Localization.h"
#include "engine/media/SpriteSet.h"
#include "engine/text/Utf16.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/CommentCtrl.h"
#include "game/cooking_live/PlayerChatCtrl.h"
#include "game/cooking_live/VirtualCommentCtrl.h"
#include "game/cooking_live/VirtualViewerCtrl.h"
#include "game/core/DataByLevel.h"
#include "game/core/UserData.h"
#include "game/ui/GameManager.h"

namespace {

using live::LiveTest;

// Gives the number in each emoji tag, in text order and with repeats kept, so a caller can check
// both how many sprites there are and whether they are the same one.
std::vector<std::string> EmojiNumbers(const std::string& text) {
  std::vector<std::string> out;
  static const std::regex tag("<sprite name=emoji_([0-9]+)>");
  for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) out.push_back((*it)[1]);
  return out;
}

TEST_F(LiveTest, RowTextIsCutInCharactersAndItsEmojisAreOneSprite) {
  const std::string forty(40, 'a');
  EXPECT_EQ(CommentCtrl::FormatContent(forty, 30), std::string(30, 'a') + "...");
  EXPECT_EQ(CommentCtrl::FormatContent("short", 30), "short");
  // Vietnamese letters are one unit each, however many bytes they take.
  const std::string vi = "Ngon quá đi mất, cho mình xin công thức với nhé";
  const std::string cut = CommentCtrl::FormatContent(vi, 30);
  // 30 kept units plus the three dots make 33. A cut by bytes would keep fewer letters, as the
  // accented ones take two or three bytes in UTF-8.
  EXPECT_EQ(engine::Utf16::Length(cut), 33u);
  EXPECT_EQ(cut, engine::Utf16::Substring(vi, 0, 30) + "...");
  // A marker may become one, two or three copies of a sprite, so one call proves little; the rules
  // are checked over 30 calls.
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    const std::string alone = CommentCtrl::FormatContent("(emoji)", 30);
    auto numbers = EmojiNumbers(alone);
    ASSERT_GE(numbers.size(), 1u);
    ASSERT_LE(numbers.size(), 3u);
    EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()).size(), 1u);
    EXPECT_LT(std::stoi(numbers[0]), 20);
    EXPECT_EQ(alone.find("..."), std::string::npos);
    EXPECT_EQ(alone.find("(emoji)"), std::string::npos);
    // Markers do not count towards the length and come back at the end.
    const std::string mixed = CommentCtrl::FormatContent("(emoji)" + forty + "(emoji)", 30);
    // Searching backwards from position 0 can only match at the start, so this is a prefix check:
    // the 30 letters come first, then the dots, then a sprite, although the text began with a
    // marker.
    EXPECT_EQ(mixed.rfind(std::string(30, 'a') + "...<sprite", 0), 0u);
  }
}

TEST_F(LiveTest, EveryEmojiARowCanShowIsAPictureOfItsTextsSpriteSet) {
  for (const char* prefab : {"Prefabs/Live/GamePlayLivePanel", "Prefabs/Cooking/PreCookingPanel"}) {
    SCOPED_TRACE(prefab);
    engine::GameObject* panel = engine::InstantiatePrefab(prefab, canvasObject);
    ASSERT_NE(panel, nullptr);
    // The argument true includes inactive rows; a template row is kept inactive and would
    // otherwise be missed.
    const auto rows = panel->GetComponentsInChildren<CommentCtrl>(true);
    ASSERT_FALSE(rows.empty());
    for (CommentCtrl* row : rows) {
      ASSERT_TRUE(row->_commentTxt);
      engine::SpriteSet* set = row->_commentTxt->spriteSet();
      ASSERT_NE(set, nullptr) << "the row's text has no sprite set";
      for (int n = 0; n < CommentCtrl::kEmojiSprites; ++n) {
        // The name has to match the one FormatContent writes into its sprite tags, or the text
        // would point at a picture the set does not hold.
        const engine::Sprite* emoji = set->Find("emoji_" + std::to_string(n));
        ASSERT_NE(emoji, nullptr) << n;
        EXPECT_FALSE(emoji->picture.empty()) << n;
      }
    }
  }
  EXPECT_TRUE(h.log().Texts(engine::LogLevel::Error).empty());
}

// A column of 100-high rows with 10 between them, so each push-up moves a row by 110. A comment
// comes every second, at most four stay listed, and the effects last 0.3 s; the waits in the tests
// are derived from these numbers.
class CommentColumnTest : public LiveTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the column is placed under its canvasObject.
    LiveTest::SetUp();
    bots = std::make_unique<TextArraySO>();
    bots->Texts = {"bot says hi"};
    auto* go = live::AddRect(canvasObject, "Comments", {600, 800})->gameObject().AddComponent<VirtualCommentCtrl>();
    column = go;
    // The column stays off until a test turns it on, which leaves time to fill its fields and to
    // queue comments before the start.
    column->gameObject().SetActive(false);
    auto* row = live::AddRect(&column->gameObject(), "Row", {600, 100});
    // The template must be inactive, so that Rows() does not count it as a comment.
    row->gameObject().SetActive(false);
    auto* ctrl = row->gameObject().AddComponent<CommentCtrl>();
    ctrl->_commentTxt = live::AddRect(&row->gameObject(), "Text")->gameObject().AddComponent<engine::Text>();
    ctrl->_avatar = live::AddImage(&row->gameObject(), "Avatar");
    ctrl->_cmtFrame = row->gameObject().AddComponent<engine::Image>();
    ctrl->_modelSelector = live::AddRect(&row->gameObject(), "Head")->gameObject().AddComponent<ModelSelector>();
    column->_commentTemplate = ctrl;
    // The column gets a plain pointer under the current language; the fixture owns the text and
    // has to keep it while the column can still read it.
    column->_commentDatas[engine::Localization::CurrentLanguage()] = bots.get();
    column->_maxShow = 4;
    column->_spacing = 10;
    column->_delayComment = 1;
    column->_delayEffect = 0.3f;
    column->_botAvatarts = {&avatar};
  }
  // Rows that are active on screen. This includes one that is still fading out, which Showing()
  // has already dropped, so the two counts differ during a fade.
  std::vector<CommentCtrl*> Rows() const {
    std::vector<CommentCtrl*> out;
    for (auto* row : column->gameObject().GetComponentsInChildren<CommentCtrl>(false)) out.push_back(row);
    return out;
  }
  std::unique_ptr<TextArraySO> bots;
  engine::Sprite avatar, frame;
  VirtualCommentCtrl* column = nullptr;
};

TEST_F(CommentColumnTest, TheQueueComesFirstRowsMoveUpAndTheOldestFadesBeyondMaxShow) {
  column->AddCmt({nullptr, &frame, "welcome to my stream", true});  // queued before the start
  column->gameObject().SetActive(true);
  column->StartComment();
  h.Frame();
  // The first comment appears at the start itself, without waiting out the one-second delay.
  ASSERT_EQ(Rows().size(), 1u);
  CommentCtrl* first = Rows()[0];
  EXPECT_EQ(first->_commentTxt->text(), "welcome to my stream");
  EXPECT_TRUE(first->_modelSelector->gameObject().activeSelf());  // the player's head, not an avatar
  EXPECT_FALSE(first->_avatar->gameObject().activeSelf());
  EXPECT_EQ(first->_cmtFrame->sprite(), &frame);
  // Passes two to four, one second apart, fill the column to its limit of four. Showing() holds
  // the newest row at the front and the oldest at the back.
  for (int pass = 2; pass <= 4; ++pass) h.Seconds(1.0f);
  ASSERT_EQ(column->Showing().size(), 4u);
  CommentCtrl* bot = column->Showing().front().Get();
  EXPECT_EQ(bot->_commentTxt->text(), "bot says hi");
  EXPECT_TRUE(bot->_avatar->gameObject().activeSelf());
  EXPECT_EQ(bot->_avatar->sprite(), &avatar);
  h.Seconds(0.5f);  // the last push-up is over
  // Three later comments each pushed this row up by 100 + 10, which gives 330.
  EXPECT_NEAR(first->transform().localPosition().y, 3 * 110.0f, 1e-3);

  h.Seconds(0.6f);  // the fifth comment: the oldest leaves the list and fades out
  EXPECT_EQ(column->Showing().size(), 4u);
  // Four listed rows and the one still fading. About 4.1 s have gone by and the fade began near 4
  // s, so its 0.3 s are not over.
  EXPECT_EQ(Rows().size(), 5u);
  auto* group = first->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_LT(group->alpha(), 1.0f);
  // At about 4.5 s the fade is done and the sixth comment is still half a second away, so exactly
  // four rows are active.
  h.Seconds(0.4f);
  EXPECT_EQ(Rows().size(), 4u);
  // The second comment is now the oldest and has taken the top place at 330.
  EXPECT_NEAR(column->Showing().back()->transform().localPosition().y, 3 * 110.0f, 1e-3);

  // The sixth comment takes the faded row instead of a clone, looking as a fresh row would: at
  // the bottom, opaque, a bot's avatar and the template's bubble, not the player's.
  const int children = column->gameObject().childCount();
  h.Seconds(0.6f);
  EXPECT_EQ(column->gameObject().childCount(), children);
  ASSERT_EQ(column->Showing().front().Get(), first);
  EXPECT_EQ(Rows().size(), 5u);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_NEAR(first->transform().localPosition().y, column->_commentTemplate->transform().localPosition().y, 1e-3);
  EXPECT_EQ(first->_cmtFrame->sprite(), column->_commentTemplate->_cmtFrame->sprite());
  EXPECT_EQ(first->_commentTxt->text(), "bot says hi");
  EXPECT_TRUE(first->_avatar->gameObject().activeSelf());
  EXPECT_FALSE(first->_modelSelector->gameObject().activeSelf());
  // The reused row must also become the last child again, as a new clone would be; otherwise it
  // would keep its old place in the sibling order.
  EXPECT_EQ(first->transform().GetSiblingIndex(), children - 1);

  column->gameObject().SetActive(false);  // every row goes, the template stays
  EXPECT_EQ(column->gameObject().childCount(), 1);
}

TEST_F(CommentColumnTest, ThePlayersChatIsShownAtTheNextPassAndAnEmptySubmitAddsNothing) {
  auto* input = live::AddRect(canvasObject, "Chat")->gameObject().AddComponent<engine::InputField>();
  auto* chat = column->gameObject().AddComponent<PlayerChatCtrl>();  // wakes with the column
  chat->m_InputField = input;
  chat->m_ChatFrame = &frame;
  engine::GameObject& again = column->gameObject();
  // One switch on and off lets the chat component wake with its input field already set, so it
  // hears the submits below while the column is inactive.
  again.SetActive(true);
  again.SetActive(false);
  input->SetText("");
  input->onSubmit.Invoke("");
  EXPECT_EQ(column->QueueSize(), 0u);
  input->SetText("so yummy");
  input->onSubmit.Invoke("so yummy");
  // The comment waits in the queue because the column is off. An accepted submit also clears the
  // field, ready for the next message.
  EXPECT_EQ(column->QueueSize(), 1u);
  EXPECT_EQ(input->text(), "");
  again.SetActive(true);
  // The first pass runs inside this call, so the row can be read without stepping a frame.
  column->StartComment();
  EXPECT_EQ(column->Showing().front()->_commentTxt->text(), "so yummy");
  EXPECT_EQ(column->Showing().front()->_cmtFrame->sprite(), &frame);
}

// The count is first written in the frame the stream appears, where opening ICU cost 2 ms.
TEST(ViewerCount, IsWrittenWithoutOpeningIcu) {
  // ICU puts its major version in the library's file name, so the name is built from the headers
  // this test was compiled with.
  const std::string icu = "libicuuc.so." + std::to_string(U_ICU_VERSION_MAJOR_NUM);
  auto mapped = [&icu] {
    // RTLD_NOLOAD returns a handle only if the library is already in the process and never loads
    // it, so asking does not change the answer.
    void* handle = dlopen(icu.c_str(), RTLD_NOW | RTLD_NOLOAD);
    // A successful dlopen adds a reference even with RTLD_NOLOAD; it is given back so that the
    // probe does not keep the library mapped.
    if (handle) dlclose(handle);
    return handle != nullptr;
  };
  // Once the library is mapped, the check after the call could not tell who opened it, so the test
  // only means something in a process that has not used ICU yet.
  if (mapped()) GTEST_SKIP() << "ICU was opened earlier in this process";
  EXPECT_EQ(VirtualViewerCtrl::FormatViewers(98765), "98.765");
  EXPECT_FALSE(mapped());
}

TEST_F(LiveTest, ViewersStartFromTheLevelsRowAndDriftNeverBelowZero) {
  EXPECT_EQ(VirtualViewerCtrl::FormatViewers(1234567), "1.234.567");
  EXPECT_EQ(VirtualViewerCtrl::FormatViewers(0), "0");
  auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  DataByLevel table;
  // The second row has equal ends in both ranges, which makes its start exactly 1000 and its step
  // exactly 5.
  table.Viewers = {{20, 20}, {1000, 1000}};
  table.ViewerChange = {{-50, 50}, {5, 5}};
  manager->_dataLive = &table;
  auto* viewers = live::AddRect(canvasObject, "Viewers")->gameObject().AddComponent<VirtualViewerCtrl>();
  // Switched off while the text and times are filled in, because enabling the object is what reads
  // the start value and takes a first step.
  viewers->gameObject().SetActive(false);
  viewers->_viewerTxt = viewers->gameObject().AddComponent<engine::Text>();
  viewers->_timeChange = {0.1f, 0.2f};
  viewers->gameObject().SetActive(true);  // level 0: starts at 20 and drifts by up to ±50
  // From 20, a single step of -50 would reach -30, so the lower limit really comes into play. The
  // text must agree with the count in each frame.
  for (int i = 0; i < 200; ++i) {
    h.Frame();
    ASSERT_GE(viewers->CurrentViewer(), 0);
    ASSERT_EQ(viewers->_viewerTxt->text(), VirtualViewerCtrl::FormatViewers(viewers->CurrentViewer()));
  }
  UserData::Instance().AddExp(1000000);  // far beyond the table: its last row
  // The start value is read again only when the object is enabled, so the new level needs this
  // switch off and on.
  viewers->gameObject().SetActive(false);
  viewers->gameObject().SetActive(true);
  EXPECT_EQ(viewers->CurrentViewer(), 1005);  // the start, then the first step
  h.Seconds(0.25f);
  EXPECT_EQ(viewers->CurrentViewer(), 1010);
}

}  // namespace
