// The Valentine switch: the normal look from creation, decided once per run after remote
// configuration has been applied (the flag and the calendar's window both needed), the themed
// objects and pictures switched, the countdowns given the time left.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/media/Sprite.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/core/HolidayEventCalendarSO.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/RemoteValue.h"
#include "game/events/GameEventActiveObjects.h"
#include "game/events/GameEventChangeSprites.h"
#include "game/events/ValentineEventCtrl.h"
#include "game/ui/CountdownTimer.h"

namespace {

using std::chrono::seconds;
const engine::Clock::TimePoint kFeb10Noon{seconds(1802260800)};  // 2027-02-10 12:00 UTC
const engine::Clock::TimePoint kMarch1{seconds(1803902400)};     // 2027-03-01 12:00 UTC

// Plain pointers to what Build creates or loads. The struct frees nothing, so it is of use only
// while the harness of its test lives.
struct Scene {
  ValentineEventCtrl* ctrl = nullptr;
  engine::GameObject* eventLook = nullptr;
  engine::GameObject* normalLook = nullptr;
  engine::Image* background = nullptr;
  CountdownTimer* timer = nullptr;
  engine::Sprite* normalSprite = nullptr;
  engine::Sprite* eventSprite = nullptr;
};

// The shipped calendar, and a Valentine object holding both kinds of themed object.
Scene Build() {
  auto* holidays = engine::GameObject::Create("Holidays")->AddComponent<HolidayEventManager>();
  // The window's dates come from the shipped asset, so changing them there also changes the time
  // left that the switch test expects.
  holidays->_holidayEventCalendarSo =
      engine::Resources::Load<HolidayEventCalendarSO>("SO/HolidayEventCalendar/HolidayEventCalendar");
  Scene s;
  s.normalSprite = engine::Resources::Load<engine::Sprite>("Sprites/UI/Shell/home-bg");
  s.eventSprite = engine::Resources::Load<engine::Sprite>("Sprites/UI/Valentine/BG_Home_Valentine");
  auto* root = engine::GameObject::Create<engine::RectTransform>("Valentine");
  // Kept inactive until all parts are wired, so the controller first wakes with its objects,
  // pictures and timer in place.
  root->SetActive(false);
  s.eventLook = engine::GameObject::Create<engine::RectTransform>("Hearts", root);
  s.normalLook = engine::GameObject::Create<engine::RectTransform>("Tulip", root);
  s.background = engine::GameObject::Create<engine::RectTransform>("Background", root)->AddComponent<engine::Image>();
  s.background->SetSprite(s.normalSprite);
  s.timer = engine::GameObject::Create<engine::RectTransform>("Countdown", root)->AddComponent<CountdownTimer>();
  auto* objects = root->AddComponent<GameEventActiveObjects>();
  // The flag says in which look the object is shown: true for the event, false for the normal one.
  // Both objects start active, so the normal look seen before the fetch proves that the hearts
  // were actively switched off.
  objects->_objects.Add(s.eventLook, true);
  objects->_objects.Add(s.normalLook, false);
  auto* sprites = root->AddComponent<GameEventChangeSprites>();
  sprites->_spriteChangeDataList.push_back({s.background, s.eventSprite, nullptr, false});
  s.ctrl = root->AddComponent<ValentineEventCtrl>();
  s.ctrl->_timers.push_back(s.timer);
  root->SetActive(true);
  return s;
}

// All three parts must agree. A half-switched scene is neither this look nor the normal one, which
// is why the switch test checks both functions.
bool EventLook(const Scene& s) {
  return s.eventLook->activeSelf() && !s.normalLook->activeSelf() && s.background->sprite() == s.eventSprite;
}
bool NormalLook(const Scene& s) {
  return !s.eventLook->activeSelf() && s.normalLook->activeSelf() && s.background->sprite() == s.normalSprite;
}

// The field on is the expected result: the event look needs the flag set and the start time inside
// the window.
struct SwitchCase {
  const char* name;
  engine::Clock::TimePoint now;
  bool flag;
  bool on;
};

class ValentineSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ValentineSwitch, DecidedOnceAfterTheRemoteFetch) {
  const SwitchCase& c = GetParam();
  engine::testing::HarnessOptions options;
  options.now = c.now;
  engine::testing::Harness harness(options);
  game::RegisterGameTypes();
  // The flag is set early but the fetch is not yet reported, so the frames that follow show that
  // the flag alone decides nothing.
  RemoteValue::SetACTIVE_VALENTINE_EVENT(c.flag);
  Scene s = Build();
  harness.Frames(5);
  EXPECT_TRUE(NormalLook(s)) << "before the fetch";
  EXPECT_FALSE(s.ctrl->Decided());

  RemoteValue::SetIsFetchValue(true);
  harness.Frames(2);
  EXPECT_TRUE(s.ctrl->Decided());
  EXPECT_EQ(EventLook(s), c.on);
  EXPECT_EQ(NormalLook(s), !c.on);
  if (c.on) {  // the window ends on 16 February at 23:59:59
    // From noon on the 10th that is 6 days, 11 hours, 59 minutes and 59 seconds, or 561599
    // seconds. The tolerance of one second covers the frames run since the start.
    EXPECT_NEAR(s.timer->m_Second, 6 * 86400 + 11 * 3600 + 59 * 60 + 59, 1.0);
  }

  // Nothing later in the run changes the decision: the flag flipped, the clock past the window,
  // the object switched off and on.
  RemoteValue::SetACTIVE_VALENTINE_EVENT(!c.flag);
  // Thirty days take the clock from 10 February to 12 March, past the window's end, so a second
  // decision would turn the event look off.
  engine::Clock::Advance(std::chrono::hours(24 * 30));
  s.ctrl->gameObject().SetActive(false);
  s.ctrl->gameObject().SetActive(true);
  harness.Frames(2);
  EXPECT_EQ(EventLook(s), c.on);
}

// The flag and the window are each missing once, so neither is enough alone. The last argument
// names each test after its case, and such names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ValentineSwitch,
                         ::testing::Values(SwitchCase{"InWindowFlagOn", kFeb10Noon, true, true},
                                           SwitchCase{"InWindowFlagOff", kFeb10Noon, false, false},
                                           SwitchCase{"OutsideWindowFlagOn", kMarch1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValentineEvent, AnUndecidedControllerWaitsAgainWhenItsObjectReturns) {
  engine::testing::HarnessOptions options;
  options.now = kFeb10Noon;
  engine::testing::Harness harness(options);
  game::RegisterGameTypes();
  RemoteValue::SetACTIVE_VALENTINE_EVENT(true);
  Scene s = Build();
  harness.Frames(2);
  s.ctrl->gameObject().SetActive(false);  // the home left before the fetch: its wait ends
  RemoteValue::SetIsFetchValue(true);
  harness.Frames(2);
  // The fetch is reported while the object is inactive, and it must not decide then. Switching it
  // back on has to start a new wait, which finds the fetch already done.
  EXPECT_FALSE(s.ctrl->Decided());
  s.ctrl->gameObject().SetActive(true);
  harness.Frames(2);
  EXPECT_TRUE(EventLook(s));
  // The manager finds the controller by its type, and it must still be the same instance after the
  // object was switched off and on.
  EXPECT_EQ(HolidayEventManager::Instance()->GetEvent<ValentineEventCtrl>(), s.ctrl);
}

// No fetch is reported and no flag is set here, so the toggle works without the normal decision.
// The first call brings the event look and the second restores the normal one, picture included.
TEST(ValentineEvent, TheDeveloperToggleAlternatesTheLooks) {
  engine::testing::Harness harness;
  game::RegisterGameTypes();
  Scene s = Build();
  s.ctrl->TestActiveEvent();
  EXPECT_TRUE(EventLook(s));
  s.ctrl->TestActiveEvent();
  EXPECT_TRUE(NormalLook(s));
}

}  // namespace
