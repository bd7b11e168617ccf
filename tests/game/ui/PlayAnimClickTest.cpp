// Tap-to-animate characters: alternation without repeats, ignored taps while playing, the
// return to the default loop, and a missing animation that must not lock the taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "UiWidgetFixture.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "game/cooking_live/ModelSelector.h"
#include "game/ui/PlayAnimClick.h"

namespace {

// Checks a character that plays an animation from a list when tapped and then goes back to its
// default loop. SetUp builds a tiny skeleton in memory, shows it through a graphic and passes that
// to the click component by way of a model selector. A flag blocks further taps until the
// animation has ended, and Playing reads the result from track 0.
class PlayAnimClickTest : public widgets::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // The tap animations last 0.5 s, so the 0.6 s waits in the tests run just past their end.
    nlohmann::json j = {
        {"bones", {{{"name", "root"}}}},
        {"animations", {{"idle", {{"duration", 2}}}, {"wave", {{"duration", 0.5}}}, {"jump", {{"duration", 0.5}}}}}};
    // Owned by the fixture, because the graphic is given only a raw pointer to it.
    data = std::make_unique<engine::SkeletonData>();
    from_json(j, *data);
    auto* go = &widgets::AddRect(canvasObject, "Character")->gameObject();
    graphic = go->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = data.get();
    graphic->Initialize(true);
    selector = go->AddComponent<ModelSelector>();
    selector->_models.push_back(ModelInfo{graphic, nullptr});
    click = go->AddComponent<PlayAnimClick>();
    click->_modelSelector = selector;
    click->_animList = {"wave", "jump"};
    click->_defaultAnim = "idle";
  }
  std::string Playing() const {
    auto* entry = graphic->animationState()->GetCurrent(0);
    // An empty name means that nothing is playing on the track.
    return entry ? entry->animation().name : std::string();
  }
  std::unique_ptr<engine::SkeletonData> data;
  engine::SkeletonGraphic* graphic = nullptr;
  ModelSelector* selector = nullptr;
  PlayAnimClick* click = nullptr;
};

TEST_F(PlayAnimClickTest, TwoNamesAlternateAndTheDefaultLoopFollows) {
  std::string last;
  for (int i = 0; i < 6; ++i) {
    click->OnClick();
    std::string now = Playing();
    EXPECT_TRUE(now == "wave" || now == "jump") << now;
    // In the first round the last name is still empty, so the check has effect from the second
    // round on.
    EXPECT_NE(now, last);
    last = now;
    EXPECT_FALSE(click->_canPlayAnim);
    click->OnClick();  // ignored while playing
    EXPECT_EQ(Playing(), now);
    h.Seconds(0.6f);
    EXPECT_EQ(Playing(), "idle");
    EXPECT_TRUE(click->_canPlayAnim);
  }
}

TEST_F(PlayAnimClickTest, OneNameAlwaysPlaysThatName) {
  // The rule against repeats can't hold with a single name, so the same one must be played again.
  click->_animList = {"jump"};
  for (int i = 0; i < 3; ++i) {
    click->OnClick();
    EXPECT_EQ(Playing(), "jump");
    h.Seconds(0.6f);
  }
}

TEST_F(PlayAnimClickTest, AMissingAnimationLogsAndLeavesTapsWorking) {
  click->_animList = {"dance"};
  click->OnClick();
  // No animation started, so no ending would come to free the flag; it has to stay true.
  EXPECT_TRUE(click->_canPlayAnim);
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "PlayAnimClick on"));
  click->_animList = {"wave"};
  click->OnClick();
  EXPECT_EQ(Playing(), "wave");
}

}  // namespace
