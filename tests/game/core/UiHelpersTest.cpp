// The level bar, scroll and screen helpers, sprite pivots and skeleton skin operations.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/io/Localization.h"
#include "engine/media/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/core/ImageUtils.h"
#include "game/core/LevelProcessCtrl.h"
#include "game/core/ScreenUtils.h"
#include "game/core/ScrollRectExtensions.h"
#include "game/core/SpineUtils.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Checks the interface helpers on small object trees built in code, with time moved on by the
// harness. The fixture registers the game types first and collects the level changes a bar
// reports, so tests can compare the order of level-ups as well as the final value. Tweens and
// animations are checked by letting simulated seconds pass and then reading the position or track
// time.
class UiHelpers : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  // Connects the fill image and text by hand and records each reported level. Tests clear the list
  // after their own setup calls, so it holds only what the checked call reports.
  Qo::LevelProcessCtrl* MakeBar() {
    auto* go = GameObject::Create<RectTransform>("Bar");
    auto* bar = go->AddComponent<Qo::LevelProcessCtrl>();
    bar->_fill = GameObject::Create<RectTransform>("Fill", go)->AddComponent<engine::Image>();
    bar->_processTxt = GameObject::Create<RectTransform>("Progress", go)->AddComponent<engine::Text>();
    bar->onChangeLevel.Add([this](int l) { levels.push_back(l); });
    return bar;
  }
  engine::testing::Harness h;
  std::vector<int> levels;
};

TEST_F(UiHelpers, LevelBarWrapsValuesIntoLevelUpsWithoutATable) {
  auto* bar = MakeBar();
  bar->SetMaxValue(100);
  bar->SetLevel(3);
  levels.clear();
  // Each full 100 is taken off and raises the level: 250 leaves 150 at level 4, then 50 at level
  // 5. Without a table the maximum stays 100, so the bar ends half full.
  bar->SetCurrentValue(250);
  EXPECT_EQ(levels, (std::vector<int>{4, 5}));
  EXPECT_EQ(bar->CurrentValue(), 50);
  EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 0.5f);
  EXPECT_EQ(bar->_processTxt->text(), "50 / 100");
}

TEST_F(UiHelpers, LevelBarAtTheTablesTopLevelStaysFull) {
  auto* bar = MakeBar();
  std::vector<int> table{0, 100, 250};
  bar->Init(table);
  bar->SetLevel(3);  // the top level of a three-entry table
  bar->SetMinValue(100);
  bar->SetMaxValue(250);
  levels.clear();
  // 900 is far above the maximum, but level 3 has no level after it, so the surplus is not turned
  // into level-ups and the fill stops at 1.
  bar->SetCurrentValue(900);
  EXPECT_TRUE(levels.empty());
  EXPECT_EQ(bar->Level(), 3);
  EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 1.0f);
  // Below the top, the same bar still levels up, and stops at the top.
  bar->SetLevel(2);
  bar->SetMinValue(0);
  bar->SetMaxValue(100);
  levels.clear();
  // Reaching the maximum exactly is enough to level up. The new level 3 is the top, so the bar
  // stays full instead of starting again at 0.
  bar->SetCurrentValue(100);
  EXPECT_EQ(levels, std::vector<int>{3});
  EXPECT_FLOAT_EQ(bar->_fill->fillAmount(), 1.0f);
}

TEST_F(UiHelpers, ScrollXMovesOnlyTheHorizontalPosition) {
  auto* view = GameObject::Create<RectTransform>("View");
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  // Keeps the scroll view from pulling the content back, since -300 may lie outside its normal
  // bounds.
  scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
  auto* content = GameObject::Create<RectTransform>("Content", view);
  auto* rt = static_cast<RectTransform*>(&content->transform());
  // A vertical position other than 0 makes an unwanted change of y visible.
  rt->SetAnchoredPosition({10, 40});
  scroll->SetContent(rt);
  bool done = false;
  ScrollRectExtensions::ScrollXTo(*scroll, -300, 0.5f, engine::Ease::OutQuad, [&] { done = true; });
  // A little longer than the 0.5 second tween, so its end and its callback both fall within this
  // time.
  h.Seconds(0.6f);
  EXPECT_TRUE(done);
  EXPECT_NEAR(rt->anchoredPosition().x, -300, 1e-3);
  EXPECT_NEAR(rt->anchoredPosition().y, 40, 1e-3);
}

TEST_F(UiHelpers, TouchPositionIgnoresTheOffsetWithoutATouch) {
  // Without a touch the result is the zero vector, not the offset, so it looks the same as a touch
  // that lands on zero.
  EXPECT_EQ(ScreenUtils::GetTouchPosition({5, 5, 0}), engine::Vector3(0, 0, 0));
  engine::Input::PointerDown({100, 200});
  // The frame lets the input system take in the pointer before it is read.
  h.Frame();
  EXPECT_EQ(ScreenUtils::GetTouchPosition({5, 5, 0}), engine::Vector3(105, 205, 0));
}

TEST_F(UiHelpers, PivotFollowsTheSprite) {
  engine::Sprite sprite;
  sprite.size = {200, 100};
  sprite.pivot = {0.25f, 0.1f};
  auto* img = GameObject::Create<RectTransform>("Dish")->AddComponent<engine::Image>();
  // The image has no sprite yet, so the call only logs and returns.
  ImageUtils::PivotBySprite(img);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Info, "Image or sprite is null!"));
  img->SetSprite(&sprite);
  ImageUtils::PivotBySprite(img);
  EXPECT_EQ(static_cast<RectTransform&>(img->transform()).pivot(), engine::Vector2(0.25f, 0.1f));
}

// The smallest character that can show mixing: body_1 replaces the default body, while the hat
// slot stays empty unless hat_1 is worn.
constexpr const char* kCharacter = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "hat", "bone": "root"}],
  "skins": {"default": {"body": {"body": {"size": [10, 10]}}},
            "body_1": {"body": {"body": {"size": [12, 10]}}},
            "hat_1": {"hat": {"hat": {"size": [5, 5]}}}},
  "animations": {"idle": {"duration": 2}, "open": {"duration": 1}}})";

TEST_F(UiHelpers, CombinedSkinsCountAsWearingEachPart) {
  engine::SkeletonData data;
  from_json(nlohmann::json::parse(kCharacter), data);
  auto* g = GameObject::Create<RectTransform>("Char")->AddComponent<engine::SkeletonGraphic>();
  g->skeletonDataAsset = &data;
  // Comes after the asset is assigned, since the skeleton is built from it.
  g->Initialize(true);
  // Both parts are merged into one skin called "new-skin", so the name of the worn skin no longer
  // tells which parts it holds.
  SpineUtils::SetSkins(g, {"body_1", "hat_1"});
  EXPECT_TRUE(SpineUtils::IsUsingSkin(g, "new-skin"));
  EXPECT_TRUE(SpineUtils::HasMixedInSkin(g, "body_1"));
  EXPECT_TRUE(SpineUtils::HasMixedInSkin(g, "hat_1"));
  // The default body is not counted, as body_1 supplies that slot; a skin name that does not exist
  // gives false rather than an error.
  EXPECT_FALSE(SpineUtils::HasMixedInSkin(g, "default"));
  EXPECT_FALSE(SpineUtils::HasMixedInSkin(g, "missing"));
  EXPECT_FALSE(SpineUtils::IsUsingSkin(nullptr, "new-skin"));

  EXPECT_TRUE(SpineUtils::ToLastAnim(g, "open"));
  // "open" lasts 1 second, so its last pose is at track time 1.
  EXPECT_FLOAT_EQ(g->animationState()->GetCurrent(0)->TrackTime(), 1.0f);
  bool reversed = false;
  SpineUtils::PlayReverse(g, "open", [&] { reversed = true; });
  h.Seconds(0.5f);
  float mid = g->animationState()->GetCurrent(0)->TrackTime();
  // Half of the second has been played backwards, which puts the time near 0.5; the margins allow
  // for frame steps.
  EXPECT_GT(mid, 0.3f);
  EXPECT_LT(mid, 0.7f);
  h.Seconds(0.6f);
  EXPECT_TRUE(reversed);
  EXPECT_FLOAT_EQ(g->animationState()->GetCurrent(0)->TrackTime(), 0.0f);
  // Playback throws on an empty name or a null graphic, while the query above answers false for
  // null.
  EXPECT_THROW(SpineUtils::PlayReverse(g, "", {}), std::invalid_argument);
  EXPECT_THROW(SpineUtils::PlayReverse(nullptr, "open", {}), std::invalid_argument);
}

}  // namespace
