// The SDK runtime: one stop and one continue per change, the start machine, the job pump and the
// repeating job, and one-time creation of the lazily made services.
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "SdkTestSupport.h"
#include "engine/core/Clock.h"
#include "game/ads_analytics/sdk/LogSendService.h"
#include "game/ads_analytics/sdk/RepeatAction.h"
#include "game/ads_analytics/sdk/ZGameObj.h"
#include "game/ads_analytics/sdk/ZGenerics.h"
#include "game/ads_analytics/sdk/ZSdkException.h"
#include "game/ads_analytics/sdk/ZelmarMain.h"

namespace sdktest {
namespace {

using Zelmar::ZelmarAnalytics::LogSendService;

class RuntimeTest : public SdkFixture {};

TEST_F(RuntimeTest, PauseAndFocusCombinationsStopAndContinueOncePerChange) {
  int stops = 0, continues = 0;
  ZGameObj::OnGameStop().Add([&] { ++stops; });
  ZGameObj::OnGameContinue().Add([&] { ++continues; });
  auto& rt = h().runtime();
  // Pause already stops the SDK, so losing focus on top of it raises no second stop, and regaining
  // focus and resuming together raise one continue. Focus lost and regained alone counts as a full
  // change.
  rt.Pause();
  rt.SetFocus(false);
  EXPECT_EQ(stops, 1);
  rt.SetFocus(true);
  rt.Resume();
  EXPECT_EQ(continues, 1);
  rt.SetFocus(false);
  rt.SetFocus(true);
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(continues, 2);
  rt.Quit();
  EXPECT_EQ(stops, 3);
  EXPECT_FALSE(ZGameObj::ApplicationRunning());
}

TEST_F(RuntimeTest, AnExistingZelmarObjectIsReused) {
  EXPECT_EQ(engine::GameObject::Find("Zelmar"), &ZGameObj::Instance()->gameObject());
  std::size_t named = 0;
  for (auto& root : h().runtime().roots()) named += root->name() == "Zelmar" ? 1 : 0;
  EXPECT_EQ(named, 1u);
}

// A start step that throws once, so the next start succeeds.
class FlakyStep : public IZInit {
 public:
  explicit FlakyStep(std::atomic<int>* runs) : runs_(runs) {}
  engine::Routine Init() override {
    co_await engine::WaitForNextFrame{};
    // fetch_add returns the old value, so only a counter at 0 throws. The count lives in the
    // fixture, which lets the step of a later start see that the first run has happened.
    if (runs_->fetch_add(1) == 0) throw ZSdkException("step failed");
  }

 private:
  std::atomic<int>* runs_;
};

class StartMachineTest : public SdkFixture {
 protected:
  void Install() override {
    // The factories must be in place before SdkFixture::Install, which begins the start. The
    // second one throws whenever it is called, yet a later start succeeds, so a step that cannot
    // be made does not by itself fail the start.
    ZGenerics::SetFactories<IZInit>({[this] { return std::make_unique<FlakyStep>(&runs_); },
                                     []() -> std::unique_ptr<IZInit> { throw ZSdkException("not made"); },
                                     [this] { return std::make_unique<FlakyStep>(&later_); }});
    later_ = 1;  // the last step never throws
    SdkFixture::Install();
  }
  std::atomic<int> runs_{0}, later_{1};
};

TEST_F(StartMachineTest, AFailedStepLeavesTheStartFailedAndAllowsANewStart) {
  int completions = 0;
  ZelmarMain::OnInitComplete().Add([&] { ++completions; });
  EXPECT_EQ(ZelmarMain::InitState(), ExecState::Processing);
  ZelmarMain::Init();  // ignored while processing
  ASSERT_TRUE(StepUntil([] { return ZelmarMain::InitState() != ExecState::Processing; }));
  EXPECT_EQ(ZelmarMain::InitState(), ExecState::Failed);
  EXPECT_EQ(later_.load(), 2);  // the remaining step still ran
  EXPECT_EQ(completions, 0);
  ZelmarMain::Init();
  ASSERT_TRUE(StepUntil([] { return ZelmarMain::InitComplete(); }));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(runs_.load(), 2);
  ZelmarMain::Init();  // ignored after success
  // A start wrongly accepted here would show only after some frames, since a step waits for one
  // before it counts its run.
  h().Frames(3);
  EXPECT_EQ(runs_.load(), 2);
}

TEST_F(RuntimeTest, JobsThatCannotRunRotateAndRepeatsWaitAPeriodAfterTheirEnd) {
  ZAction::SetExecutor([](std::function<void()> work) { work(); });  // run inline, deterministically
  std::atomic<bool> ready{false};
  std::atomic<int> ran{0};
  struct Gate : StartAction {
    std::atomic<bool>* ready;
    std::atomic<int>* ran;
    bool CanInvoke() const override { return ready->load(); }
    void Invoke() override { ++*ran; }
  };
  auto gate = std::make_shared<Gate>();
  gate->ready = &ready;
  gate->ran = &ran;
  // The pointers are set first, because CanInvoke may read them once the job is scheduled. Refused
  // during five frames, the job stays queued and runs after ready turns true, without a new
  // Schedule.
  gate->Schedule();
  h().Frames(5);
  EXPECT_EQ(ran.load(), 0);
  ready = true;
  ASSERT_TRUE(StepUntil([&] { return ran.load() == 1; }));

  std::vector<int64_t> starts;
  // With a start at 0 the run ends at 700, so the next may not begin before 1200; a period counted
  // from the start would be over at 500. The throw checks that a failing run does not end the
  // repetition.
  auto repeat = std::make_shared<RepeatAction>(
      [&] {
        starts.push_back(ZTime::CurrentTimeMillis());
        engine::Clock::Advance(std::chrono::milliseconds(700));  // a run longer than its period
        throw std::runtime_error("each run throws");
      },
      500);
  repeat->Schedule();
  ASSERT_TRUE(StepUntil([&] { return starts.size() == 3; }, 0.1f));
  EXPECT_GE(starts[1] - starts[0], 700 + 500);
  EXPECT_GE(starts[2] - starts[1], 700 + 500);
  // Cancel has to come before the test ends, since the job refers to its locals. Three seconds
  // leave room for further runs, about 1.2 s apart, if it did not take effect.
  repeat->Cancel();
  h().Seconds(3.0f);
  EXPECT_EQ(starts.size(), 3u);
}

TEST_F(RuntimeTest, LogServiceIsCreatedOnceWhenThreadsRace) {
  std::vector<std::thread> threads;
  // Sized in advance, so each thread writes its own slot without a lock.
  std::vector<LogSendService*> seen(8);
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &LogSendService::Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(std::set<LogSendService*>(seen.begin(), seen.end()).size(), 1u);
}

}  // namespace
}  // namespace sdktest
