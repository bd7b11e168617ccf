// game-cooking_live-specialshot: draws a moment of a special level into a PNG, for the pictures in
// docs/screens/. It starts the game as the desktop program does, waits for home and then, by the
// chosen moment:
//   gelato-make     the gelato kitchen with its cup and two scoops chosen, the third offered;
//   gelato-live     a gelato stream, the first cup's spoon loaded and held at the mouth;
//   hamburger-make  the hamburger kitchen pouring the sauce, the bottle half-way;
//   hamburger-live  a hamburger stream, the first burger bitten and lifted to the mouth.
//
//   game-cooking_live-specialshot --data-dir DIR --out FILE --moment MOMENT
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Input.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/BaseMakeGelatoStep.h"
#include "game/cooking_live/ChooseOptionHamburgerStep.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/cooking_live/MakeHamburgerPanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/ui/UIManager.h"

namespace {

// A cooking item of the catalogue (which gives it its pictures), named "<kind>/<name>".
DecorItemSO* Item(DecorType type, const std::string& name) {
  for (DecorItemSO* item : DecorItemData::GetDecorItemByType(type))
    if (item->name() == name) return item;
  std::fprintf(stderr, "no item %s\n", name.c_str());
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir, out, moment;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view key = argv[i];
    if (key == "--data-dir") dataDir = argv[i + 1];
    if (key == "--out") out = argv[i + 1];
    if (key == "--moment") moment = argv[i + 1];
  }
  if (dataDir.empty() || out.empty() || moment.empty()) {
    std::fprintf(stderr, "usage: %s --data-dir DIR --out FILE --moment MOMENT\n", argv[0]);
    return 2;
  }
  game::RegisterGameTypes();
  engine::RuntimeOptions options;
  options.dataDir = dataDir;
  engine::Runtime runtime(options);
  engine::LoadHooks::Begin(runtime);
  engine::LoadScene("Scenes/Main");
  auto run = [&](float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) runtime.Tick(1.0f / 60.0f);
  };
  run(6.0f);
  UIManager* ui = UIManager::Instance();
  using T = DecorType;
  const std::vector<DecorItemSO*> gelato = {Item(T::Cup, "cup-waffle"), Item(T::Icecream, "ice-pink"),
                                            Item(T::Icecream, "ice-yellow"), Item(T::Icecream, "ice-pink"),
                                            Item(T::GelatoTopping, "choco-chips")};
  const std::vector<DecorItemSO*> burger = {Item(T::Hamburger_CrustDown, "bun-sesame-down"),
                                            Item(T::Hamburger_Vegetable1, "lettuce"),
                                            Item(T::Hamburger_Meat, "beef-patty"),
                                            Item(T::Hamburger_Cheese, "cheddar"),
                                            Item(T::Hamburger_Vegetable2, "tomato"),
                                            Item(T::Hamburger_Sauce, "ketchup"),
                                            Item(T::Hamburger_Topping, "bacon"),
                                            Item(T::Hamburger_CrustUp, "bun-sesame-up")};

  if (moment == "gelato-make") {
    ui->ShowMakeGelatoPanel();
    run(1.5f);
    auto steps = ui->MakeGelato()->GetComponents<BaseMakeGelatoStep>();
    for (std::size_t i = 0; i < 3 && i < steps.size(); ++i) {
      steps[i]->OnSelect(gelato[i]);
      steps[i]->OnClickDone();
      run(0.8f);
    }
    run(0.5f);
  } else if (moment == "hamburger-make") {
    ui->ShowMakeHamburgerPanel();
    run(1.5f);
    auto steps = ui->Get<MakeHamburgerPanel>()->GetComponents<ChooseOptionHamburgerStep>();
    for (std::size_t i = 0; i < 6 && i < steps.size(); ++i) {
      steps[i]->OnSelectItem(burger[i]);
      run(1.0f);
      steps[i]->OnPressDoneBtn();
      run(0.8f);
    }
    const engine::Vector2 at{300, 1000};  // the pour, dragged half-way
    engine::Input::PointerDown(at);
    for (int f = 0; f < 70; ++f) {
      engine::Input::PointerMove(at + engine::Vector2(static_cast<float>(f * 6), 0));
      run(1.0f / 60.0f);
    }
    engine::Input::PointerUp(at + engine::Vector2(420, 0));
    run(0.1f);
  } else if (moment == "gelato-live" || moment == "hamburger-live") {
    const bool isGelato = moment == "gelato-live";
    DataCache::LiveItem() = {nullptr, isGelato ? gelato : burger};
    ui->ShowGamePlayLivePanel(isGelato ? GamePlayMode::Gelato : GamePlayMode::Hamburger);
    run(2.0f);
    GamePlayLivePanel* live = ui->GamePlayLive();
    if (!live || live->MukbangItems().empty()) {
      std::fprintf(stderr, "no live stream\n");
      return 1;
    }
    ItemMukbang* item = live->MukbangItems().front().Get();
    if (!isGelato) item->Consume();
    auto* machine = live->GetComponentInChildren<StateMachine>();
    const engine::Vector3 mouth = machine->Character()->MPoint()->position();
    const engine::Vector3 dish = item->Icon()->transform().position();
    const engine::Vector2 from{dish.x, dish.y}, to{mouth.x, mouth.y - item->Offset().y - 60};
    engine::Input::PointerDown(from);
    run(0.1f);
    for (int i = 1; i <= 20; ++i) {
      engine::Input::PointerMove(from + (to - from) * (i / 20.0f));
      run(1.0f / 60.0f);
    }
    run(0.3f);
  } else {
    std::fprintf(stderr, "unknown moment %s\n", moment.c_str());
    return 2;
  }
  auto renderer = engine::Renderer::Offscreen();
  return renderer && renderer->SavePng(out) ? 0 : 1;
}
