// The main thread's CPU time per frame on every screen of the real scene, started as the
// program starts it (the game's types, the load hooks with the SDKs, Scenes/Main). For each
// screen: the frames in which it appears (target: each at most 2 ms), then steady frames with
// its animations running (target: at most 170 us each); on home, every dialog is opened and
// closed in turn while the frames are measured, and the frames of each dialog's first opening
// count as appearances. Reported: median, p99 and max in microseconds; the time column is the
// mean thread CPU time per steady frame. Beside the time, the kernel's counts per steady frame
// (bench::ThreadCounters: instructions where counted, page faults, context switches) as their
// maxima; on home, whose dialog cycle repeats, also the cycle's heaviest frame
// at its quickest repetition ("repeat_max_us"): work that makes a frame slow makes it slow at
// every repetition, the machine's other load does not. With BENCH_SLOW_US set, every frame
// over that many microseconds of CPU is printed with its number, its counts and on home the
// dialog last opened or closed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchFrames.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "engine/io/Resources.h"
#include "game/cooking_live/FinishedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/HatchingPanel.h"
#include "game/events/XMasGachaPanel.h"
#include "game/progression/DecorPanel.h"
#include "game/core/DataCache.h"
#include "game/core/MukbangItemData.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/Popup.h"
#include "game/ui/UIManager.h"

namespace {

constexpr int kOpenFrames = 45;    // longer than a dialog's intro
constexpr int kClosedFrames = 45;  // longer than its outro
constexpr float kSettleSeconds = 2.0f;

using bench::TimedFrame;

UIManager* Ui() { return UIManager::Instance(); }

double SlowMicros() {
  const char* env = std::getenv("BENCH_SLOW_US");
  return env ? std::atof(env) : 0.0;
}

bool Shown(const engine::Component* panel) { return panel && panel->gameObject().activeInHierarchy(); }

struct Screen {
  const char* name;
  std::function<engine::Component*()> panel;  // null when the scene has no such screen
  std::vector<std::function<void()>> steps;   // each shows a screen; the last one is this
  std::vector<std::function<engine::Component*()>> stepPanels;
};

template <class T>
std::function<engine::Component*()> PanelOf() {
  return [] { return static_cast<engine::Component*>(Ui()->Get<T>()); };
}

// A press and a release at the object's centre, made by the frames that follow (one each),
// half a second after the object showed: a player's time to see it, in which workers answer as in
// play (the frames before it are stepped without waiting).
void TapOn(const char* path) {
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  engine::GameObject* target = engine::testing::UiDriver::Find(path);
  if (!target) return;
  engine::EventSystem::Install();
  const engine::Vector2 at = engine::testing::UiDriver::ScreenCenterOf(*target);
  engine::Input::PointerDown(at);
  engine::Input::PointerUp(at);
}

// A finished heart jelly, as the kitchen hands it to the live stream and the finished screen.
std::vector<DecorItemSO*> JellyDecor() {
  std::vector<DecorItemSO*> items;
  for (const char* path :
       {"Plate/plate-white", "Mold/heart", "Jellywater/strawberry", "Topping1/cherry", "Topping2/sprinkles"})
    items.push_back(engine::Resources::Load<DecorItemSO>(std::string("SO/DecorItem/") + path));
  return items;
}

std::vector<Screen> Screens() {
  auto home = [] { return static_cast<engine::Component*>(Ui()->Home()); };
  auto preCooking = PanelOf<PreCookingPanel>();
  return {
      {"home", home, {}, {}},
      {"pre_cooking", preCooking, {[] { Ui()->ShowPreCookingPanel(); }}, {preCooking}},
      {"make_jelly",
       PanelOf<MakeJellyPanel>(),
       {[] { Ui()->ShowPreCookingPanel(); }, [] { Ui()->ShowMakeJellyPanel(); }},
       {preCooking, PanelOf<MakeJellyPanel>()}},
      {"make_gelato",
       PanelOf<MakeGelatoPanel>(),
       {[] { Ui()->ShowPreCookingPanel(); }, [] { Ui()->ShowMakeGelatoPanel(); }},
       {preCooking, PanelOf<MakeGelatoPanel>()}},
      {"part_time_job",
       PanelOf<PartTimeJobPanel>(),
       {[] { Ui()->ShowPartimeJobPanel(); }},
       {PanelOf<PartTimeJobPanel>()}},
      {"decor", PanelOf<DecorPanel>(), {[] { Ui()->ShowDecorPanel(); }}, {PanelOf<DecorPanel>()}},
      {"easter_event",
       PanelOf<EasterEventPanel>(),
       {[] { Ui()->ShowEasterEventPanel(); }},
       {PanelOf<EasterEventPanel>()}},
      {"hatching", PanelOf<HatchingPanel>(), {[] { Ui()->ShowHatchingPanel(); }}, {PanelOf<HatchingPanel>()}},
      {"xmas_gacha", PanelOf<XMasGachaPanel>(), {[] { Ui()->ShowXMasGachaPanel(); }}, {PanelOf<XMasGachaPanel>()}},
      {"live",
       PanelOf<GamePlayLivePanel>(),
       {[] {
         DataCache::LiveItem() = {MukbangItemData::GetItem("heart-strawberry"), JellyDecor()};
         Ui()->ShowGamePlayLivePanel(GamePlayMode::Jelly);
       }},
       {PanelOf<GamePlayLivePanel>()}},
      {"finished",
       PanelOf<FinishedPanel>(),
       {[] { Ui()->ShowFinishPanel(MukbangItemData::GetItem("heart-strawberry"), JellyDecor(), 25); }},
       {PanelOf<FinishedPanel>()}},
      // Behind its door, which opens at a tap on it.
      {"supermarket",
       PanelOf<SupermarketPanel>(),
       {[] { Ui()->ShowSupermarketPanel(); }, [] { TapOn("Canvas/DoorPanel/TapOpen"); }},
       {PanelOf<DoorPanel>(), PanelOf<SupermarketPanel>()}},
      {"seafood", PanelOf<MakeSeaFoodPanel>(), {[] { Ui()->ShowSeafoodPanel(); }}, {PanelOf<MakeSeaFoodPanel>()}},
  };
}

// Frames until the panel shows (at most 10 s), each timed into the list; false when it did not.
bool FramesUntilShown(engine::testing::Harness& h, const std::function<engine::Component*()>& panel,
                      std::vector<double>& frames) {
  for (int i = 0; i < 600; ++i) {
    if (Shown(panel())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // workers answer as in play
    frames.push_back(TimedFrame(h));
  }
  return Shown(panel());
}

std::vector<engine::Ref<Popup>> Dialogs() {
  std::vector<engine::Ref<Popup>> dialogs;
  for (Popup* p : engine::FindObjectsOfType<Popup>(true))
    if (p->transform().IsChildOf(&Ui()->transform())) dialogs.emplace_back(p);
  return dialogs;
}

// The heaviest frame of a repeating cycle at its quickest repetition (0 without two cycles).
double RepeatMax(const std::vector<double>& frames, std::size_t cycle) {
  if (cycle == 0 || frames.size() < 2 * cycle) return 0;
  std::vector<double> quickest(cycle, std::numeric_limits<double>::max());
  for (std::size_t i = 0; i < frames.size(); ++i) quickest[i % cycle] = std::min(quickest[i % cycle], frames[i]);
  return *std::max_element(quickest.begin(), quickest.end());
}

void BM_ScreenFrames(benchmark::State& state, const Screen& screen) {
  game::RegisterGameTypes();
  engine::testing::Harness h;
  const bench::ThreadCounters counters;  // opened before the frames, so that none pays for it
  engine::LoadHooks::Begin(h.runtime());
  engine::LoadScene("Scenes/Main");
  // Home appears: the frames from the loaded scene until it shows, and the two after it (its
  // Start and first layout); so does every other screen from its first step on.
  std::vector<double> appearing;
  auto home = [] { return static_cast<engine::Component*>(Ui() ? Ui()->Home() : nullptr); };
  if (!FramesUntilShown(h, home, appearing)) return state.SkipWithError("the home screen did not show");
  for (int k = 0; k < 2; ++k) appearing.push_back(TimedFrame(h));
  if (!screen.steps.empty()) appearing.clear();
  h.Seconds(kSettleSeconds);
  if (!screen.panel()) return state.SkipWithError("the scene has no such screen");

  for (std::size_t i = 0; i < screen.steps.size(); ++i) {
    screen.steps[i]();
    if (!FramesUntilShown(h, screen.stepPanels[i], appearing)) return state.SkipWithError("the screen did not show");
    for (int k = 0; k < 2; ++k) appearing.push_back(TimedFrame(h));
    if (i + 1 < screen.steps.size()) h.Seconds(kSettleSeconds);
  }
  h.Seconds(kSettleSeconds);

  // On home: the first opening of every dialog (its pictures and texts made) is an appearance.
  const std::vector<engine::Ref<Popup>> dialogs = screen.steps.empty() ? Dialogs() : std::vector<engine::Ref<Popup>>{};
  for (const auto& dialog : dialogs) {
    if (!dialog) continue;
    dialog->ShowPopup(nullptr);
    for (int k = 0; k < 3; ++k) appearing.push_back(TimedFrame(h));
    h.Frames(kOpenFrames - 3);
    dialog->HidePopup(nullptr);
    h.Frames(kClosedFrames);
  }

  const double slow = SlowMicros();
  for (std::size_t i = 0; slow > 0 && i < appearing.size(); ++i)
    if (appearing[i] > slow) std::fprintf(stderr, "slow appearing frame %zu: %.0f us\n", i, appearing[i]);
  std::vector<double> steady;
  std::vector<bench::ThreadCounters::Counts> counts;
  std::size_t next = 0;
  int frame = 0;
  std::string last = "none";  // the dialog last opened or closed, for the slow frames' lines
  for (auto _ : state) {
    const int phase = frame % (kOpenFrames + kClosedFrames);
    if (!dialogs.empty() && phase == 0) {
      if (Popup* d = dialogs[next % dialogs.size()].Get()) {
        d->ShowPopup(nullptr);
        if (slow > 0) last = "opened " + d->gameObject().name();
      }
    } else if (!dialogs.empty() && phase == kOpenFrames) {
      if (Popup* d = dialogs[next++ % dialogs.size()].Get()) {
        d->HidePopup(nullptr);
        if (slow > 0) last = "closed " + d->gameObject().name();
      }
    }
    ++frame;
    const bench::CountedSample sample = bench::CountedFrame(h, counters);
    steady.push_back(sample.us);
    counts.push_back(sample.counts);
    state.SetIterationTime(sample.us / 1e6);
    if (slow > 0 && sample.us > slow)
      std::fprintf(stderr, "slow frame %d: %.0f us%s (%s, %d frames before)\n", frame, sample.us,
                   bench::CountsText(counters, sample.counts).c_str(), last.c_str(),
                   dialogs.empty() ? frame : (phase < kOpenFrames ? phase : phase - kOpenFrames));
  }
  if (!Shown(screen.panel())) state.SkipWithError("the screen left during the frames");
  if (!dialogs.empty())
    state.counters["repeat_max_us"] = RepeatMax(steady, dialogs.size() * (kOpenFrames + kClosedFrames));
  bench::ReportCounts(state, counters, counts);
  bench::Report(state, std::move(steady), "us");
  bench::Report(state, std::move(appearing), "us", "appear_");
  state.counters["dialogs"] = static_cast<double>(dialogs.size());
}

}  // namespace

int main(int argc, char** argv) {
  static const std::vector<Screen> screens = Screens();
  for (const Screen& s : screens) {
    // Home cycles through every dialog twice; other screens run ten seconds of frames.
    benchmark::RegisterBenchmark((std::string("BM_ScreenFrames/") + s.name).c_str(), BM_ScreenFrames, s)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(s.steps.empty() ? 2 * 40 * (kOpenFrames + kClosedFrames) : 600);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
