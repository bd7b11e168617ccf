/*
 * Registers the basic UI components, with the two animation asset types going through
 * RegisterFieldsAsset instead. Bind calls are chained onto a registration to name the methods that
 * can be reached by string.
 */
#include "game/ui/ProcessCtrl.h"
#include "game/ui/ProcessRewardCtrl.h"
#include "game/ui/ProcessTxtMarkCtrl.h"
#include "game/ui/TimeProcessCtrl.h"
#include "game/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/FieldsAsset.h"
#include "game/ui/AnimEventReceiver.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/ClickButton.h"
#include "game/ui/CoinAnim.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/CurrencyBarCtrl.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/FadeTransition.h"
#include "game/ui/MoveFade.h"
#include "game/ui/MoveFadeElement.h"
#include "game/ui/Popup.h"
#include "game/ui/RandBonusBar.h"
#include "game/ui/RotateByAccelerometer.h"
#include "game/ui/ScaleFade.h"
#include "game/ui/ShinnyButton.h"
#include "game/ui/SoundClick.h"
#include "game/ui/SprinkleCtrl.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIAnim.h"
#include "game/ui/UIBlocker.h"
#include "game/ui/UnlockButton.h"

void RegisterUiFoundations() {
  // These are data assets and not components, so they take a different registration call from the
  // types below.
  RegisterFieldsAsset<MoveFadeSO>();
  RegisterFieldsAsset<ScaleFadeSO>();

  using engine::TypeRegistry;
  TypeRegistry::Register<UIAnim>();
  TypeRegistry::Register<MoveFade>();
  TypeRegistry::Register<ScaleFade>();
  TypeRegistry::Register<MoveFadeElement>()
      .Bind("Intro", &MoveFadeElement::Intro)
      .Bind("Outro", &MoveFadeElement::Outro);
  TypeRegistry::Register<Popup>();
  // The next three are what UIManager::Move plays for its three ways, and are found through
  // UIManager's typed getters.
  TypeRegistry::Register<TransitionPanel>();
  TypeRegistry::Register<FadeTransition>();
  TypeRegistry::Register<DoorPanel>();
  TypeRegistry::Register<CoinBarCtrl>();
  // A type of its own: UIManager::CoinAnim returns the ClaimCoinCtrl registered next, not this
  // one.
  TypeRegistry::Register<CoinAnim>();
  TypeRegistry::Register<ClaimCoinCtrl>();
  TypeRegistry::Register<CurrencyBarCtrl>();
  TypeRegistry::Register<RandBonusBar>();
  TypeRegistry::Register<ClickButton>();
  TypeRegistry::Register<ShinnyButton>();
  TypeRegistry::Register<SoundClick>();
  TypeRegistry::Register<UnlockButton>();
  // Both methods are virtual, so a call through these member pointers reaches the override when
  // the object is of a derived class.
  TypeRegistry::Register<UIBlocker>().Bind("Block", &UIBlocker::Block).Bind("Unblock", &UIBlocker::Unblock);
  TypeRegistry::Register<RotateByAccelerometer>();
  TypeRegistry::Register<SprinkleCtrl>();
  TypeRegistry::Register<AnimEventReceiver>().Bind("OnTriggerEvent", &AnimEventReceiver::OnTriggerEvent);
  TypeRegistry::Register<ProcessCtrl>();
  TypeRegistry::Register<ProcessTxtMarkCtrl>();
  TypeRegistry::Register<TimeProcessCtrl>();
  // There is no include named after this type; its definition comes in through one of the other
  // headers.
  TypeRegistry::Register<RewardStepIconCtrl>();
  TypeRegistry::Register<ProcessRewardCtrl>();
}
