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
#include <vector>

#include "engine/ui/Input.h"
#include "game/cooking_live/BaseMakeGelatoStep.h"
#include "game/cooking_live/ChooseOptionHamburgerStep.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/cooking_live/MakeHamburgerPanel.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/ui/UIManager.h"
#include "tests/support/ShotProgram.h"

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
  const testsupport::ShotArgs args(argc, argv);
  if (!args.Require({"--data-dir", "--out", "--moment"}, "--data-dir DIR --out FILE --moment MOMENT")) return 2;
  const std::string dataDir = args.Get("--data-dir"), out = args.Get("--out"), moment = args.Get("--moment");
  testsupport::ShotGame shot(dataDir);
  shot.LoadScene();
  shot.Run(6.0f);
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
    shot.Run(1.5f);
    auto steps = ui->MakeGelato()->GetComponents<BaseMakeGelatoStep>();
    for (std::size_t i = 0; i < 3 && i < steps.size(); ++i) {
      steps[i]->OnSelect(gelato[i]);
      steps[i]->OnClickDone();
      shot.Run(0.8f);
    }
    shot.Run(0.5f);
  } else if (moment == "hamburger-make") {
    ui->ShowMakeHamburgerPanel();
    shot.Run(1.5f);
    auto steps = ui->Get<MakeHamburgerPanel>()->GetComponents<ChooseOptionHamburgerStep>();
    for (std::size_t i = 0; i < 6 && i < steps.size(); ++i) {
      steps[i]->OnSelectItem(burger[i]);
      shot.Run(1.0f);
      steps[i]->OnPressDoneBtn();
      shot.Run(0.8f);
    }
    const engine::Vector2 at{300, 1000};  // the pour, dragged half-way
    engine::Input::PointerDown(at);
    for (int f = 0; f < 70; ++f) {
      engine::Input::PointerMove(at + engine::Vector2(static_cast<float>(f * 6), 0));
      shot.Run(1.0f / 60.0f);
    }
    engine::Input::PointerUp(at + engine::Vector2(420, 0));
    shot.Run(0.1f);
  } else if (moment == "gelato-live" || moment == "hamburger-live") {
    const bool isGelato = moment == "gelato-live";
    DataCache::LiveItem() = {nullptr, isGelato ? gelato : burger};
    ui->ShowGamePlayLivePanel(isGelato ? GamePlayMode::Gelato : GamePlayMode::Hamburger);
    shot.Run(2.0f);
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
    shot.Run(0.1f);
    for (int i = 1; i <= 20; ++i) {
      engine::Input::PointerMove(from + (to - from) * (i / 20.0f));
      shot.Run(1.0f / 60.0f);
    }
    shot.Run(0.3f);
  } else {
    std::fprintf(stderr, "unknown moment %s\n", moment.c_str());
    return 2;
  }
  return shot.SavePng(out) ? 0 : 1;
}
