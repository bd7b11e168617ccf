// The eating character: its states through a meal by the finger, the reactions, the selfie, the
// models by skin number.
#include <gtest/gtest.h>

#include <limits>

#include "LiveFixture.h"
#include "game/cooking_live/GelatoMukbang.h"
#include "game/cooking_live/HamburgerMukbangItemCtrl.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/cooking_live/SkeletonInteractCtrl.h"

namespace {

using live::LiveTest;

class CharacterTest : public LiveTest {
 protected:
  // The finger point that holds the spoon at that offset from the mouth.
  engine::Vector2 FingerFor(engine::Vector2 fromMouth) const {
    return ScreenOf(*mouthPoint) + fromMouth - engine::Vector2(0, 288);
  }
  // Steps frames until the machine is in that state (at most 5 s); the seconds it took.
  float Until(const std::string& state) {
    float t = 0;
    for (; machine->CurrentState() != state && t < 5.0f; t += 1.0f / 60.0f) h.Frame();
    EXPECT_EQ(machine->CurrentState(), state);
    return t;
  }
  engine::testing::UiDriver ui;
};

TEST_F(CharacterTest, AMealByTheFingerWalksTheStates) {
  AddCharacter({0, 300}, 300, 80);
  JellyMukbang* jelly = AddJelly({0, -600});
  auto* cherry = engine::Resources::Load<DecorItemSO>("SO/DecorItem/Topping1/cherry");
  ASSERT_NE(cherry, nullptr);
  jelly->Init(Dish(3), {cherry});
  EXPECT_EQ(machine->CurrentState(), "idle");
  EXPECT_EQ(Playing(), "hungry");
  EXPECT_EQ(machine->Distance(), std::numeric_limits<float>::max());  // nothing held yet

  ui.Press(ScreenOf(jelly->transform()));
  EXPECT_TRUE(machine->IsSelectItem());
  EXPECT_EQ(machine->MukbangItem(), jelly);
  ui.MoveTo(FingerFor({0, 900}));
  h.Seconds(0.5f);
  EXPECT_EQ(machine->CurrentState(), "idle");  // held far away
  ui.MoveTo(FingerFor({0, 200}));
  h.Seconds(2.0f);
  EXPECT_EQ(machine->CurrentState(), "before-eat");  // ready between D2 and D1, but no bite
  EXPECT_EQ(jelly->CurStep(), 0);
  ui.MoveTo(FingerFor({0, 900}));
  h.Seconds(0.5f);
  EXPECT_EQ(machine->CurrentState(), "idle");
  ui.MoveTo(FingerFor({0, 30}));  // at the mouth: ready for 0.4 s, a bite, ready again, a bite
  EXPECT_LT(Until("before-eat"), 0.05f);
  EXPECT_GT(Until("eating"), 0.35f);
  EXPECT_EQ(jelly->CurStep(), 1);
  EXPECT_EQ(Playing(), "eating");
  EXPECT_GT(Until("before-eat"), 0.75f);  // the bite plays out first
  EXPECT_GT(Until("eating"), 0.35f);
  EXPECT_EQ(jelly->CurStep(), 2);
  ui.Release();  // let go while biting: the bite plays out, then the taste
  EXPECT_FALSE(machine->IsSelectItem());
  EXPECT_GT(Until("after-eat"), 0.7f);
  EXPECT_NE(Playing().find("happyface"), std::string::npos);  // cherry is a happy face
  EXPECT_EQ(machine->MukbangItem(), nullptr);
  EXPECT_GT(Until("idle"), 0.9f);
  EXPECT_EQ(machine->CurrentState(), "idle");
  EXPECT_EQ(Playing(), "idle");  // not the first entry any more
  h.Seconds(15.1f);
  EXPECT_EQ(Playing(), "hungry1");
}

// A press on the skeleton's button reaches OnPressBtn and leaves the character as it was.
TEST_F(CharacterTest, TheSkeletonButtonIsWiredAndLeavesTheCharacterAsItIs) {
  AddCharacter();
  struct Counting : SkeletonInteractCtrl {
    int presses = 0;
    void OnPressBtn() override { ++presses; }
  };
  engine::Image* touch = live::AddImage(&character->gameObject(), "Touch", {400, 600});
  touch->gameObject().SetActive(false);
  touch->gameObject().AddComponent<engine::Button>();
  auto* counting = touch->gameObject().AddComponent<Counting>();
  touch->gameObject().SetActive(true);
  auto* plain = live::AddImage(canvasObject, "Plain", {200, 200}, {0, -700});
  plain->gameObject().SetActive(false);
  plain->gameObject().AddComponent<engine::Button>();
  plain->gameObject().AddComponent<SkeletonInteractCtrl>();
  plain->gameObject().SetActive(true);
  const std::string before = Playing();
  ASSERT_TRUE(ui.Click(&touch->gameObject()));
  ASSERT_TRUE(ui.Click(&plain->gameObject()));
  EXPECT_EQ(counting->presses, 1);
  EXPECT_EQ(machine->CurrentState(), "idle");
  EXPECT_EQ(Playing(), before);
}

TEST_F(CharacterTest, TheLastBiteLetsGoAndAToolGoneMidDragMeansFarAway) {
  AddCharacter({0, 300}, 300, 80);
  JellyMukbang* jelly = AddJelly({0, -600});
  jelly->Init(Dish(1), {});
  ui.Press(ScreenOf(jelly->transform()));
  ui.MoveTo(FingerFor({0, 0}));
  Until("eating");
  EXPECT_TRUE(jelly->IsDone());
  EXPECT_FALSE(machine->IsSelectItem());  // the last bite lets go although the finger is down
  Until("after-eat");
  EXPECT_LT(Until("idle"), 0.05f);  // no first topping: nothing to taste
  ui.Release();

  JellyMukbang* second = AddJelly({300, -600});
  second->Init(Dish(3), {});
  ui.Press(ScreenOf(second->transform()));
  ui.MoveTo(FingerFor({0, 200}));
  h.Seconds(0.5f);
  ASSERT_EQ(machine->CurrentState(), "before-eat");
  engine::Destroy(&second->Tool()->gameObject());
  h.Frame();
  EXPECT_EQ(machine->Distance(), std::numeric_limits<float>::max());
  h.Frame();
  EXPECT_EQ(machine->CurrentState(), "idle");
  ui.MoveTo(FingerFor({0, 0}));
  h.Seconds(1.0f);
  EXPECT_EQ(machine->CurrentState(), "idle");
  EXPECT_EQ(second->CurStep(), 0);
}

TEST_F(CharacterTest, TheReactionFollowsTheFirstToppingOrIsTheColdFace) {
  AddCharacter();
  struct Case {
    const char* topping;   // nullptr: a jelly without one; "base", "gelato", "hamburger": other items
    const char* contains;  // "" = nothing to play
  } cases[] = {{"cherry", "happyface"}, {"kiwi", "sourface"},   {nullptr, ""},
               {"base", "coldface"},    {"gelato", "coldface"}, {"hamburger", "happyface"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.topping ? c.topping : "none");
    ItemMukbang* item = nullptr;
    const std::string kind = c.topping ? c.topping : "";
    if (kind == "base") {
      item = live::AddRect(canvasObject, "Item")->gameObject().AddComponent<ItemMukbang>();
    } else if (kind == "gelato") {
      item = live::AddRect(canvasObject, "Item")->gameObject().AddComponent<GelatoMukbang>();
    } else if (kind == "hamburger") {
      item = live::AddRect(canvasObject, "Item")->gameObject().AddComponent<HamburgerMukbangItemCtrl>();
    } else {
      JellyMukbang* jelly = AddJelly();
      std::vector<DecorItemSO*> items;
      if (c.topping)
        items.push_back(engine::Resources::Load<DecorItemSO>(std::string("SO/DecorItem/Topping1/") + c.topping));
      jelly->Init(Dish(2), items);
      item = jelly;
    }
    EmotionType emotion = EmotionType::None;
    std::string animation = after->ChooseReaction(item, emotion);
    if (*c.contains) {
      EXPECT_NE(animation.find(c.contains), std::string::npos) << animation;
    } else {
      EXPECT_TRUE(animation.empty()) << animation;
    }
  }
  EmotionType emotion;
  EXPECT_EQ(after->ChooseReaction(nullptr, emotion), "coldface");
  EXPECT_EQ(emotion, EmotionType::Coldface);
}

TEST_F(CharacterTest, AnAnimationTheModelLacksDoesNotStopAState) {
  AddCharacter({0, 300}, 300, 80);
  skeleton->animations.erase(std::remove_if(skeleton->animations.begin(), skeleton->animations.end(),
                                            [](const engine::Animation& a) { return a.name == "eating"; }),
                             skeleton->animations.end());
  JellyMukbang* jelly = AddJelly({0, -600});
  jelly->Init(Dish(3), {});
  ui.Press(ScreenOf(jelly->transform()));
  ui.MoveTo(FingerFor({0, 0}));
  h.Seconds(0.5f);
  EXPECT_EQ(jelly->CurStep(), 1);
  h.Seconds(0.5f);
  EXPECT_EQ(jelly->CurStep(), 2);  // bites go on without the bite animation
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Warning, "the character has no animation 'eating'"));
}

TEST_F(CharacterTest, HoldingThePhonePosesSelfiesNeverTheSameTwiceInARow) {
  AddCharacter();
  h.Seconds(0.5f);
  ASSERT_EQ(machine->CurrentState(), "idle");
  ui.Press(ScreenOf(phone->transform()));
  h.Frame();
  EXPECT_EQ(machine->CurrentState(), "selfie");
  std::string first = Playing();
  EXPECT_EQ(first.rfind("selfie-", 0), 0u);
  h.Seconds(0.7f);  // done: idle for a frame, then the next pose
  EXPECT_EQ(machine->CurrentState(), "selfie");
  EXPECT_NE(Playing(), first);
  ui.Release();
  h.Seconds(0.7f);
  EXPECT_EQ(machine->CurrentState(), "idle");

  // Disabled and enabled again: back to idle, hungry again at the first entry.
  character->gameObject().SetActive(false);
  character->gameObject().SetActive(true);
  EXPECT_EQ(machine->CurrentState(), "idle");
  EXPECT_EQ(Playing(), "hungry");
}

TEST_F(CharacterTest, ModelsAreChosenByBlocksOfSkinNumbers) {
  AddCharacter();
  ModelSelector* selector = character->Selector();
  auto second = live::CharacterSkeleton(live::DefaultAnimations());
  auto* model = live::AddRect(&character->gameObject(), "Model2");
  auto* graphic = model->gameObject().AddComponent<engine::SkeletonGraphic>();
  graphic->skeletonDataAsset = second.get();
  selector->_models.push_back({graphic, live::AddRect(&model->gameObject(), "Mouth2")});
  struct Case {
    const char* skin;
    int model;  // -1: no model
    bool warns;
  } cases[] = {{"skin_5", 0, false}, {"skin_99", 0, false}, {"skin_100", 1, false}, {"skin_205", -1, true},
               {"skin", -1, false},  {"skin_x", -1, false}, {"", -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skin);
    h.log().Clear();
    const ModelInfo* found = nullptr;
    EXPECT_EQ(selector->TryGetModel(c.skin, found), c.model >= 0);
    if (c.model >= 0) {
      EXPECT_EQ(found, &selector->_models[c.model]);
      EXPECT_TRUE(selector->_models[c.model].Model->gameObject().activeSelf());
      EXPECT_FALSE(selector->_models[1 - c.model].Model->gameObject().activeSelf());
    }
    EXPECT_EQ(h.log().Contains(engine::LogLevel::Warning, "Model index is out of range"), c.warns);
  }
  selector->SetSkin("skin_100");
  EXPECT_EQ(character->MPoint(), selector->_models[1].MPoint.Get());
  selector->SetSkin("skin_none");
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "Skin skin_none not found in Model"));
  EXPECT_EQ(character->MPoint(), selector->_models[1].MPoint.Get());
}

}  // namespace
