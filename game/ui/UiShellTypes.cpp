/*
 * Enters the shell's components in the TypeRegistry and gives a few of their methods string names
 * through Bind. It also sets the execution order of GameManager.
 */
#include "game/ui/UiShellTypes.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/UnlockModeCtrl.h"
#include "game/ui/ABTestMode.h"
#include "game/ui/CharacterThoughtState.h"
#include "game/ui/GachaNotice.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/PartimeJobNotice.h"
#include "game/ui/SupermarketNotice.h"
#include "game/ui/ThoughtBubbleCtrl.h"
#include "game/ui/CharInteractState.h"
#include "game/ui/CharStateMachine.h"
#include "game/ui/CharacterIdleState.h"
#include "game/ui/DailyLoginNotice.h"
#include "game/ui/DailyMissionNotice.h"
#include "game/ui/GameManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LevelGatedNotice.h"
#include "game/ui/MainDecorPanel.h"
#include "game/ui/UIManager.h"

void RegisterUiShell() {
  using engine::TypeRegistry;
  // The bound name is a plain string: renaming the C++ method does not change it, so the two have
  // to be kept in step by hand.
  TypeRegistry::Register<GameManager>().Bind("OnFetchComplete", &GameManager::OnFetchComplete);
  // The services read the player's level and the language when they wake: GameManager first.
  engine::Runtime::SetExecutionOrder<GameManager>(-1000);
  // UIManager::FillRegistry climbs base types through this registry. A component left out here can
  // still be found under its own type in that walk, but not under a base.
  TypeRegistry::Register<UIManager>();
  TypeRegistry::Register<LoadingPanel>();
  TypeRegistry::Register<ABTestMode>();
  TypeRegistry::Register<HomePanel>();
  TypeRegistry::Register<UnlockModeCtrl>();
  TypeRegistry::Register<MainDecorPanel>();
  TypeRegistry::Register<LevelGatedNotice>();
  TypeRegistry::Register<DailyLoginNotice>();
  TypeRegistry::Register<DailyMissionNotice>();
  TypeRegistry::Register<GachaNotice>();
  TypeRegistry::Register<PartimeJobNotice>();
  TypeRegistry::Register<SupermarketNotice>();
  TypeRegistry::Register<CharStateMachine>();
  TypeRegistry::Register<CharacterBaseState>();
  TypeRegistry::Register<CharacterIdleState>();
  TypeRegistry::Register<CharacterThoughtState>();
  TypeRegistry::Register<CharInteractState>();
  // The only other type in this function with a bound method.
  TypeRegistry::Register<ThoughtBubbleCtrl>().Bind("OnPressThoughtBtn", &ThoughtBubbleCtrl::OnPressThoughtBtn);
}
