/*
 * Hands the component types of the cooking and live-stream screens to the engine's type registry,
 * one call per type. The function holds no state and makes no choices; its content is the list
 * itself. A new component needs two edits here, its header above and its Register line below,
 * because the template is instantiated with the class. Where the classes shown derive from one
 * another, the base stands before the derived type, and new entries should keep to that.
 */
#include "game/cooking_live/CookingLiveTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/AchieLine.h"
#include "game/cooking_live/AchievementPanel.h"
#include "game/cooking_live/AfterEatState.h"
#include "game/cooking_live/BaseMakeJellyStep.h"
#include "game/cooking_live/BeforeEatState.h"
#include "game/cooking_live/CharacterCtrl.h"
#include "game/cooking_live/CommentCtrl.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/CoolingStep.h"
#include "game/cooking_live/DecorCtrl.h"
#include "game/cooking_live/DecorItemSelectionLayout.h"
#include "game/cooking_live/DecorItemSlot.h"
#include "game/cooking_live/EatingState.h"
#include "game/cooking_live/FanCtrl.h"
#include "game/cooking_live/FinishedPanel.h"
#include "game/cooking_live/FireworkCtrl.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/IdleState.h"
#include "game/cooking_live/IngredientItem.h"
#include "game/cooking_live/IngredientSelectionLayout.h"
#include "game/cooking_live/IngredientSlot.h"
#include "game/cooking_live/InteractState.h"
#include "game/cooking_live/ItemMukbang.h"
#include "game/cooking_live/JellyDecorPanel.h"
#include "game/cooking_live/JellyMukbang.h"
#include "game/cooking_live/JellyView.h"
#include "game/cooking_live/LevelUpPanel.h"
#include "game/cooking_live/ChooseCupStep.h"
#include "game/cooking_live/ChooseIceScreamStep.h"
#include "game/cooking_live/ChooseToppingStep.h"
#include "game/cooking_live/ChooseItemStep.h"
#include "game/cooking_live/ChooseOptionHamburgerStep.h"
#include "game/cooking_live/ChooseSauceStep.h"
#include "game/cooking_live/GelatoDecorItem.h"
#include "game/cooking_live/GelatoMukbang.h"
#include "game/cooking_live/HamburgerDecor.h"
#include "game/cooking_live/HamburgerMukbangItemCtrl.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/cooking_live/MakeHamburgerPanel.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/ModelSelector.h"
#include "game/cooking_live/PhoneCtrl.h"
#include "game/cooking_live/PhoneLiveCtrl.h"
#include "game/cooking_live/PhoneLiveEvent.h"
#include "game/cooking_live/PickMoldStep.h"
#include "game/cooking_live/PlayerChatCtrl.h"
#include "game/cooking_live/PotCtrl.h"
#include "game/cooking_live/PourJellywaterStep.h"
#include "game/cooking_live/PourStep.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/cooking_live/Screenshot.h"
#include "game/cooking_live/ScreenshotLive.h"
#include "game/cooking_live/SelfieState.h"
#include "game/cooking_live/StateMachine.h"
#include "game/cooking_live/StepBarCtrl.h"
#include "game/cooking_live/StepIconCtrl.h"
#include "game/cooking_live/SkeletonInteractCtrl.h"
#include "game/cooking_live/StunState.h"
#include "game/cooking_live/SurpriseState.h"
#include "game/cooking_live/TakePhoto.h"
#include "game/cooking_live/ThoughtState.h"
#include "game/cooking_live/Topping1Step.h"
#include "game/cooking_live/Topping2Step.h"
#include "game/cooking_live/ViewerRequestNotify.h"
#include "game/cooking_live/VirtualCommentCtrl.h"
#include "game/cooking_live/VirtualViewerCtrl.h"
#include "game/ui/AnimatedPanel.h"
#include "game/ui/FadedPanel.h"

// Each type appears once. Plain interfaces such as IPanel and the drag handlers of ChooseSauceStep
// have no entry, since QUIMBEL_COMPONENT names only the component base of a class.
void RegisterCookingLive() {
  using engine::TypeRegistry;
  // These two come from game/ui and not from the cooking folder; they are registered here along
  // with the screens of this module.
  TypeRegistry::Register<AnimatedPanel>();
  TypeRegistry::Register<FadedPanel>();
  TypeRegistry::Register<PreCookingPanel>();
  TypeRegistry::Register<MakeJellyPanel>();
  TypeRegistry::Register<MakeGelatoPanel>();
  TypeRegistry::Register<GelatoDecorItem>();
  // Has no include of its own above: the class arrives through the gelato step headers, such as
  // ChooseToppingStep.h. Keep that in mind when removing one of those includes.
  TypeRegistry::Register<BaseMakeGelatoStep>();
  TypeRegistry::Register<ChooseCupStep>();
  TypeRegistry::Register<ChooseIceScreamStep>();
  TypeRegistry::Register<ChooseToppingStep>();
  TypeRegistry::Register<GelatoMukbang>();
  TypeRegistry::Register<HamburgerMukbangItemCtrl>();
  TypeRegistry::Register<HamburgerDecor>();
  // The next three form one chain: ChooseSauceStep derives from ChooseOptionHamburgerStep, which
  // derives from ChooseItemStep. The sauce step's Fields visits the inherited fields before its
  // own bottle, so a field added to a base reaches it too.
  TypeRegistry::Register<ChooseItemStep>();
  TypeRegistry::Register<ChooseOptionHamburgerStep>();
  TypeRegistry::Register<ChooseSauceStep>();
  // The hamburger step header only forward-declares this panel, so its own include above is needed
  // for the registration.
  TypeRegistry::Register<MakeHamburgerPanel>();
  TypeRegistry::Register<JellyDecorPanel>();
  // One entry serves the jelly, gelato and hamburger modes, because the mode is an argument of
  // ShowCompletedPanel and not a separate class.
  TypeRegistry::Register<CompletedPanel>();
  TypeRegistry::Register<GamePlayLivePanel>();
  TypeRegistry::Register<FinishedPanel>();
  TypeRegistry::Register<LevelUpPanel>();
  TypeRegistry::Register<AchievementPanel>();
  TypeRegistry::Register<AchieLine>();
  TypeRegistry::Register<ScreenshotLive>();
  TypeRegistry::Register<PhoneCtrl>();
  // CompletedPanel above already has a field of this type, so a class may be listed before the
  // types its fields refer to. Only bases are kept ahead.
  TypeRegistry::Register<DecorCtrl>();
  TypeRegistry::Register<ModelSelector>();
  TypeRegistry::Register<CharacterCtrl>();
  TypeRegistry::Register<StepBarCtrl>();
  TypeRegistry::Register<StepIconCtrl>();
  // Base of CoolingStep, which follows much further down among the other steps.
  TypeRegistry::Register<BaseMakeJellyStep>();
  TypeRegistry::Register<DecorItemSlot>();
  TypeRegistry::Register<DecorItemSelectionLayout>();
  // CoolingStep reads its held time from this component and stops with an error when the panel has
  // no fan, so the step depends on this entry as well as its own.
  TypeRegistry::Register<FanCtrl>();
  TypeRegistry::Register<ItemMukbang>();
  TypeRegistry::Register<JellyMukbang>();
  TypeRegistry::Register<PhoneLiveEvent>();
  TypeRegistry::Register<StateMachine>();
  TypeRegistry::Register<IdleState>();
  TypeRegistry::Register<BeforeEatState>();
  TypeRegistry::Register<EatingState>();
  TypeRegistry::Register<AfterEatState>();
  TypeRegistry::Register<SelfieState>();
  TypeRegistry::Register<ThoughtState>();
  TypeRegistry::Register<StunState>();
  TypeRegistry::Register<SkeletonInteractCtrl>();
  TypeRegistry::Register<SurpriseState>();
  TypeRegistry::Register<InteractState>();
  TypeRegistry::Register<Screenshot>();
  TypeRegistry::Register<TakePhoto>();
  TypeRegistry::Register<VirtualViewerCtrl>();
  TypeRegistry::Register<VirtualCommentCtrl>();
  TypeRegistry::Register<PlayerChatCtrl>();
  // Only the row is a component. The Comment it displays is a plain struct filled in code, so it
  // has no entry.
  TypeRegistry::Register<CommentCtrl>();
  TypeRegistry::Register<PickMoldStep>();
  TypeRegistry::Register<PourJellywaterStep>();
  // Its only field of its own is the cooling time. The fan, timer bar and mold are reached through
  // the panel at run time, so they need no references on the step.
  TypeRegistry::Register<CoolingStep>();
  TypeRegistry::Register<PourStep>();
  TypeRegistry::Register<Topping1Step>();
  TypeRegistry::Register<Topping2Step>();
  TypeRegistry::Register<FireworkCtrl>();
  TypeRegistry::Register<ViewerRequestNotify>();
  TypeRegistry::Register<PhoneLiveCtrl>();
  TypeRegistry::Register<IngredientItem>();
  TypeRegistry::Register<IngredientSlot>();
  TypeRegistry::Register<IngredientSelectionLayout>();
  TypeRegistry::Register<PotCtrl>();
  TypeRegistry::Register<JellyView>();
}
