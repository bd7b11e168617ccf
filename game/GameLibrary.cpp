// Registers the engine's and the game's types, subsystem by subsystem.
#include "game/GameLibrary.h"

#include <mutex>

#include "engine/anim/AnimTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/GameDate.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Resources.h"
#include "engine/media/MediaTypes.h"
#include "engine/sdk/IconAnchor.h"
#include "engine/ui/UiTypes.h"
#include "game/ads_analytics/AdsAnalyticsTypes.h"
#include "game/ads_analytics/sdk/ZEngineBridge.h"
#include "game/cooking_live/CookingLiveTypes.h"
#include "game/core/CoreTypes.h"
#include "game/events/EventsTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "game/supermarket_seafood/SupermarketSeafoodTypes.h"
#include "game/ui/DialogTypes.h"
#include "game/ui/UiShellTypes.h"
#include "game/ui/UiTypes.h"
#include "game/ui/UiWidgetTypes.h"

namespace game {

namespace {
// The developer's game date is set before any other start-up hook reads the clock.
void RegisterGameDateHook() {
  // RegisterGameTypes can be called more than once in a process; the flag keeps the hook from
  // being added again, even with callers on several threads.
  static std::once_flag once;
  std::call_once(once, [] {
    // Only stores the callback; the date is applied later, when the BeforeSplash phase runs.
    engine::LoadHooks::Register(engine::LoadPhase::BeforeSplash, "game date", [] { engine::GameDate::Apply(); });
  });
}
}  // namespace

// Engine types go in first because game components build on them, as AdMobBanner does on
// engine::Script. The date hook follows the core subsystem and precedes the ads, UI and gameplay
// groups, so moving it would change its place among hooks they add.
void RegisterGameTypes() {
  engine::RegisterCoreTypes();
  engine::RegisterIoTypes();
  engine::RegisterMediaTypes();
  engine::RegisterAnimTypes();
  engine::RegisterUiTypes();
  engine::sdk::RegisterSdkTypes();
  RegisterCoreSubsystem();
  RegisterGameDateHook();
  Zelmar::ZelmarCore::RegisterEngineBridge();
  RegisterAdsAnalytics();
  RegisterUiFoundations();
  RegisterUiWidgets();
  RegisterDialogs();
  RegisterUiShell();
  RegisterCookingLive();
  RegisterSupermarketSeafood();
  RegisterProgression();
  RegisterEvents();
}

}  // namespace game
