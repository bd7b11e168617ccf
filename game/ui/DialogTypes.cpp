/*
 * Adds the dialog component types to the engine's type registry through a single function. It
 * keeps no state of its own.
 */
#include "game/ui/DialogTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/AchievementPopup.h"
#include "game/ui/AskPopup.h"
#include "game/ui/AskRemoveItemPopup.h"
#include "game/ui/BuyComboPopup.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/GiftPopup.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/LimitUserName.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/PopupPageCtrl.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/RequireInternetPanel.h"
#include "game/ui/SettingProfilePopup.h"
#include "game/ui/SpecialLevelPopup.h"
#include "game/ui/SpecialPopup.h"
#include "game/ui/TitleSwitcher.h"
#include "game/ui/UserProfile.h"
#include "game/ui/ViewerRequestPopup.h"

// Types are passed as template arguments, so a new dialog needs its header included above as well
// as a line here.
void RegisterDialogs() {
  using engine::TypeRegistry;
  // This entry also binds a method under a string name. The string is separate from the method
  // pointer: renaming the method leaves the bound name as it was, while changing the string breaks
  // whatever refers to the method by that name.
  TypeRegistry::Register<RequireInternetPanel>().Bind("RecheckNow", &RequireInternetPanel::RecheckNow);
  TypeRegistry::Register<LimitUserName>();
  TypeRegistry::Register<SpecialLevelPopup>();
  TypeRegistry::Register<HomePopupCtrl>();
  TypeRegistry::Register<SpecialPopup>();
  TypeRegistry::Register<AskPopup>();
  TypeRegistry::Register<AskRemoveItemPopup>();
  TypeRegistry::Register<NotEnoughMoneyPopup>();
  TypeRegistry::Register<PopupPageCtrl>();
  TypeRegistry::Register<TitleSwitcher>();
  TypeRegistry::Register<SettingProfilePopup>();
  TypeRegistry::Register<RateUsPopup>();
  TypeRegistry::Register<UserProfile>();
  TypeRegistry::Register<ClaimRewardPopup>();
  TypeRegistry::Register<GiftPopup>();
  TypeRegistry::Register<ViewerRequestPopup>();
  TypeRegistry::Register<BuyComboPopup>();
  TypeRegistry::Register<AchievementPopup>();
}
