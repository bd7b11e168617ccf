// The busiest screen of every mode on the real scene: the live streams of the four dishes (three
// copies on the table, the character eating, the comment column full), the supermarket live
// stream with twelve products, the part-time job mid-round (customers served as they come), the
// falling-egg round (the basket dragged under the eggs) and the decoration room with its
// character walking after the room is dragged. For each: the update alone as main-thread CPU
// per frame (target: at most 170 us) and the drawing by SDL's software renderer without a
// display, into the 540x960 window (at most 8 ms) and into the 1080x1920 offscreen target (at
// most 16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchFrames.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/cooking_live/VirtualCommentCtrl.h"
#include "game/core/DataCache.h"
#include "game/core/FishSO.h"
#include "game/core/LevelUtils.h"
#include "game/core/MukbangItemData.h"
#include "game/core/SupermarketItemData.h"
#include "game/core/ToppingSO.h"
#include "game/core/UserData.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/EasterMiniGameSo.h"
#include "game/events/FallEggCtrl.h"
#include "game/events/ScreenMiniGame.h"
#include "game/events/ScreenStartGame.h"
#include "game/progression/CupOfBobaTea.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/DecorRoomCharacterCtrl.h"
#include "game/progression/DecorRoomModePanel.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"

namespace {

using engine::testing::Harness;

UIManager* Ui() { return UIManager::Instance(); }

DecorItemSO* Decor(const std::string& path) { return engine::Resources::Load<DecorItemSO>("SO/DecorItem/" + path); }

// A returning player at the given level, past the tutorial and the first announcements, in a
// fresh run of the scene; false when home did not show.
bool StartAtLevel(Harness& h, int level) {
  engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
  engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
  if (!bench::StartRealScene(h)) return false;
  UserData::Instance().SetExp(LevelUtils::GetRangeExp(LevelUtils::UserType, level)->first);
  h.Restart();
  if (!bench::StartRealScene(h)) return false;
  h.Seconds(2.0f);
  return true;
}

// The cooking stream with a third anchor beside the scene's two, settled past the gift's
// countdown with the column full and the character eating.
bool ShowCookingStream(Harness& h, GamePlayMode mode) {
  if (!StartAtLevel(h, 3)) return false;
  GamePlayLivePanel* live = Ui()->GamePlayLive();
  if (!live || live->_attachments.empty()) return false;
  engine::GameObject* extra =
      engine::Instantiate(&live->_attachments.back()->gameObject(), live->_attachments.back()->gameObject().parent());
  extra->transform().AsRectTransform()->SetAnchoredPosition({0, 80});
  live->_attachments.emplace_back(extra->transform().AsRectTransform());
  switch (mode) {
    case GamePlayMode::Jelly:
      DataCache::LiveItem() = {MukbangItemData::GetItem("heart-strawberry"),
                               {Decor("Plate/plate-white"), Decor("Mold/heart"), Decor("Jellywater/strawberry"),
                                Decor("Topping1/cherry"), Decor("Topping2/sprinkles")}};
      break;
    case GamePlayMode::Gelato:
      DataCache::LiveItem() = {nullptr,
                               {Decor("Cup/cup-waffle"), Decor("Icecream/ice-pink"), Decor("Icecream/ice-yellow"),
                                Decor("Icecream/ice-pink"), Decor("GelatoTopping/choco-chips")}};
      break;
    case GamePlayMode::Hamburger:
      DataCache::LiveItem() = {nullptr,
                               {Decor("Hamburger/CrustDown/bun-sesame-down"), Decor("Hamburger/Vegetable1/lettuce"),
                                Decor("Hamburger/Meat/beef-patty"), Decor("Hamburger/Cheese/cheddar"),
                                Decor("Hamburger/Vegetable2/tomato"), Decor("Hamburger/Sauce/ketchup"),
                                Decor("Hamburger/Topping/bacon"), Decor("Hamburger/CrustUp/bun-sesame-up")}};
      break;
    case GamePlayMode::Seafood:
      live->SetFishSO(engine::Resources::Load<FishSO>("SO/Fish/tuna"));
      live->SetToppingSO(engine::Resources::Load<ToppingSO>("SO/Topping/garlic"));
      break;
  }
  Ui()->ShowGamePlayLivePanel(mode);
  h.Seconds(12.0f);  // past the gift's countdown; the column full
  if (Ui()->GiftPopup()) Ui()->GiftPopup()->gameObject().SetActive(false);
  auto* machine = live->GetComponentInChildren<StateMachine>();
  if (!machine || !machine->Character()) return false;
  machine->Character()->PlayAnimByName("eating", true);
  return live->MukbangItems().size() == 3 && live->_virtualCommentCtrl->Showing().size() >= 5;
}

bool ShowSupermarketStream(Harness& h) {
  if (!StartAtLevel(h, 3)) return false;
  std::vector<SupermarketItemSO*> items;
  for (const char* name : {"chips", "cola", "donut", "pudding", "ramen-cup", "juice", "onigiri", "milk-tea",
                           "lemon-candy", "macaron", "mochi", "choco-egg"})
    if (SupermarketItemSO* item = SupermarketItemData::GetItem(name)) items.push_back(SupermarketItemData::Copy(*item));
  Ui()->ShowSupermarketLivePanel(items);
  h.Seconds(12.0f);
  SupermarketLivePanel* live = Ui()->SupermarketLive();
  if (!live || !live->Character()) return false;
  live->Character()->PlayAnimByName("eating", true);
  int shown = 0;
  for (const auto& view : live->_itemMukbangs) shown += view && view->gameObject().activeInHierarchy();
  return shown == 12 && live->_virtualCommentCtrl->Showing().size() >= 5;
}

PartTimeJobPanel* Job() { return Ui()->Get<PartTimeJobPanel>(); }

// The job entered by taps (its button, the instructions' start), up to the first order.
bool ShowPartTimeJob(Harness& h) {
  if (!StartAtLevel(h, 3)) return false;
  engine::testing::UiDriver ui;
  if (!ui.Click("Canvas/HomePanel/Buttons/PartimeJobBtn")) return false;
  h.Seconds(0.6f);
  if (!ui.Click("Canvas/PartTimeJobPanel/HowToPlayPopup/Popup/StartBtn")) return false;
  return h.FramesUntil([] { return Job()->canPick && Job()->currentCup->currentIndex == 0; }, 6.0f);
}

// Each order served a second after it can be picked, one topping a frame, wrong every third
// cup so the round does not run out of customers within the measured frames.
bench::Drive ServeOrders() {
  return [waited = 0, served = 0](int) mutable {
    PartTimeJobPanel* job = Job();
    if (!job || !job->canPick || !job->currentCup || job->currentCup->Animating()) return;
    const int index = job->currentCup->currentIndex;
    if (index == 0 && ++waited < 60) return;
    if (index >= 3) return;
    PartTimeJobPanel::Recipe order = job->exampleCup->currentIndexTopping;
    if (served % 3 == 2) order[index] = order[index] % 3 + 1;
    job->PickTopping(order[index]);
    if (index == 2) waited = 0, ++served;
  };
}

EasterEventPanel* EggPanel() { return Ui()->Get<EasterEventPanel>(); }

// 2026-04-05 10:00 UTC, inside the Easter window.
engine::testing::HarnessOptions OnEasterDay() {
  engine::testing::HarnessOptions options;
  options.now = std::chrono::system_clock::time_point(std::chrono::seconds(1775383200));
  return options;
}

// A round entered by taps (the announcement closed, home's Easter button, play, the bonus offer
// closed), up to the moment the basket can be dragged. The round lasts its time and its one
// extension, without the timeout dialog in between.
bool ShowEggRound(Harness& h) {
  if (!StartAtLevel(h, 3)) return false;
  engine::Random::InitState(2026);
  engine::testing::UiDriver ui;
  if (!ui.Click("Canvas/EasterEventPopup/Popup/HideBtn")) return false;  // the announcement home offers
  h.Seconds(1.0f);
  if (!ui.Click("Canvas/HomePanel/EasterEventBtn")) return false;
  const std::string panel = "Canvas/EasterEventPanel/";
  if (!h.FramesUntil([] { return EggPanel()->ScreenStartGame()->gameObject().activeInHierarchy(); }, 6.0f))
    return false;
  h.Seconds(0.6f);  // the start screen's intro
  if (!ui.Click(panel + "StartScreen/Content/StartBtn")) return false;
  h.Seconds(1.0f);
  if (!ui.Click(panel + "EasterBuyBuffPopup/Popup/HideBtn")) return false;
  ScreenMiniGame* round = EggPanel()->ScreenMiniGame();
  static const float kRoundSeconds = round->_so->TimeLimit + round->_so->TimeBonus;  // the asset is shared
  round->_so->TimeLimit = kRoundSeconds;
  return h.FramesUntil(
      [round] { return round->gameObject().activeInHierarchy() && EggPanel()->_characterBasketCtrl->CanControl(); },
      8.0f);
}

// The basket held and dragged at most 35 pixels a frame towards the lowest egg above it, bombs
// included, so catches, floating counts and the bomb's flash come as they do in play.
bench::Drive ChaseEggs() {
  return [held = false, at = engine::Vector2{}](int) mutable {
    CharacterBasketCtrl* basket = EggPanel()->_characterBasketCtrl.Get();
    if (!held) {
      at = engine::testing::UiDriver::ScreenCenterOf(basket->gameObject());
      engine::Input::PointerDown(at);
      held = true;
      return;
    }
    float target = at.x, lowest = 1e9f;
    const float catchY = basket->CollectPoint()->position().y;
    for (const auto& egg : EggPanel()->ScreenMiniGame()->FallingEggs()) {
      if (!egg) continue;
      const engine::Vector3 p = egg->transform().position();
      if (p.y > catchY && p.y < lowest) lowest = p.y, target = p.x;
    }
    at.x += std::max(-35.0f, std::min(35.0f, target - at.x));
    engine::Input::PointerMove(at);
  };
}

DecorRoomModePanel* Room() { return Ui()->Get<DecorRoomModePanel>(); }

bool ShowDecorRoom(Harness& h) {
  if (!StartAtLevel(h, 5)) return false;
  engine::testing::UiDriver ui;
  if (!ui.Click("Canvas/HomePanel/Buttons/DecorRoomBtn")) return false;
  return h.FramesUntil(
      [] {
        DecorRoomModePanel* p = Room();
        return p && p->gameObject().activeInHierarchy() && p->CurrentRoom() &&
               p->CurrentMode() == DecorRoomModePanel::HUDRoomMode::HUD && p->Character()->CurState() == "idle";
      },
      10.0f);
}

// Every four seconds the room is dragged 400 pixels sideways over twenty frames, one way and
// then back, and the character walks to its nearest standing point.
bench::Drive DragRoomBackAndForth() {
  return [](int frame) {
    const int phase = frame % 240;
    const float dir = (frame / 240) % 2 == 0 ? -1.0f : 1.0f;
    const engine::Vector2 from{540, 960};
    if (phase == 0) engine::Input::PointerDown(from);
    else if (phase <= 20)
      engine::Input::PointerMove(from + engine::Vector2(dir * 20.0f * static_cast<float>(phase), 0));
    else if (phase == 21) engine::Input::PointerUp(from + engine::Vector2(dir * 400.0f, 0));
  };
}

struct Mode {
  const char* name;
  std::function<bool(Harness&)> show;
  std::function<bench::Drive()> drive;  // null: the screen runs on its own
  engine::testing::HarnessOptions options{};
  int updateFrames = 3000;
  int framesBeforeDrawing = 0;  // driven but not timed, so that the drawing is timed at the busiest part
};

const std::vector<Mode>& Modes() {
  static const std::vector<Mode> modes = {
      {"jelly_live", [](Harness& h) { return ShowCookingStream(h, GamePlayMode::Jelly); }, nullptr},
      {"gelato_live", [](Harness& h) { return ShowCookingStream(h, GamePlayMode::Gelato); }, nullptr},
      {"hamburger_live", [](Harness& h) { return ShowCookingStream(h, GamePlayMode::Hamburger); }, nullptr},
      {"seafood_live", [](Harness& h) { return ShowCookingStream(h, GamePlayMode::Seafood); }, nullptr},
      {"supermarket_live", ShowSupermarketStream, nullptr},
      {"part_time_job", ShowPartTimeJob, ServeOrders},
      {"decor_room", ShowDecorRoom, DragRoomBackAndForth},
      // The update over the round from the first drag (39 s of its 40), the drawing over five
      // seconds that follow its first 34.
      {"egg_round", ShowEggRound, ChaseEggs, OnEasterDay(), 39 * 60, 34 * 60},
  };
  return modes;
}

enum class Measure { Update, Window, Offscreen };

void BM_ModeFrames(benchmark::State& state, const Mode& mode, Measure measure) {
  game::RegisterGameTypes();
  Harness h(mode.options);
  if (!mode.show(h)) return state.SkipWithError("the screen did not come up");
  const bench::Drive drive = mode.drive ? mode.drive() : bench::Drive{};
  if (measure == Measure::Update) return bench::UpdateFrames(state, h, drive);
  for (int f = 0; f < mode.framesBeforeDrawing; ++f) {
    if (drive) drive(f);
    h.Frame();
  }
  auto renderer = measure == Measure::Window ? bench::WindowRenderer(state) : bench::OffscreenRenderer(state);
  if (renderer) bench::DrawFrames(state, std::move(renderer), h, drive);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // no display needed
  for (const Mode& m : Modes()) {
    const std::string base = std::string("BM_ModeFrames/") + m.name;
    benchmark::RegisterBenchmark((base + "/update").c_str(), BM_ModeFrames, m, Measure::Update)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Iterations(m.updateFrames);
    benchmark::RegisterBenchmark((base + "/window").c_str(), BM_ModeFrames, m, Measure::Window)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(300);
    benchmark::RegisterBenchmark((base + "/offscreen").c_str(), BM_ModeFrames, m, Measure::Offscreen)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(300);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
