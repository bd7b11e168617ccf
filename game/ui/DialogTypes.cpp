#include "game/ui/DialogTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/RequireInternetPanel.h"

void RegisterDialogs() {
  using engine::TypeRegistry;
  TypeRegistry::Register<RequireInternetPanel>().Bind("RecheckNow", &RequireInternetPanel::RecheckNow);
}
