#include "game/ui/DialogTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/LimitUserName.h"
#include "game/ui/RequireInternetPanel.h"
#include "game/ui/SpecialLevelPopup.h"

void RegisterDialogs() {
  using engine::TypeRegistry;
  TypeRegistry::Register<RequireInternetPanel>().Bind("RecheckNow", &RequireInternetPanel::RecheckNow);
  TypeRegistry::Register<LimitUserName>();
  TypeRegistry::Register<SpecialLevelPopup>();
}
