/*
 * Registers the widget components in groups, from tweens and screen fitting to localization,
 * outlines, selection and small effects. Most need only their type entered; those with methods to
 * be reached by string chain Bind calls onto the registration. Two asset types go through
 * RegisterFieldsAsset.
 */
#include "game/ui/UiWidgetTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/CanvasScale.h"
#include "game/ui/CanvasScalerController.h"
#include "game/ui/DayNightBackground.h"
#include "game/ui/DetectDeviceIpad.h"
#include "game/ui/FitToScreen.h"
#include "game/ui/FitToTarget.h"
#include "game/ui/FollowScrollRect.h"
#include "game/ui/ObjectScaler.h"
#include "game/ui/ScaleByParent.h"
#include "game/ui/AlphaCheckImage.h"
#include "game/ui/ImageByLanguage.h"
#include "game/ui/ImageLocalization.h"
#include "game/ui/TMProLocalized.h"
#include "game/ui/AlphaTweenAnim.h"
#include "game/ui/AnimText.h"
#include "game/ui/CanvasSkeletonFade.h"
#include "game/ui/CountdownTimer.h"
#include "game/ui/GameManager.h"
#include "game/ui/GrayscaleImage.h"
#include "game/ui/ImageState.h"
#include "game/ui/ImageUnlockable.h"
#include "game/ui/MarkObjectAnim.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/OutlineTarget.h"
#include "game/ui/OutlineText.h"
#include "game/ui/Rotate.h"
#include "game/ui/SpringCtrl.h"
#include "game/ui/TMPOutlineColor.h"
#include "game/ui/TransformTweenAnim.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/TweenScale.h"
#include "game/ui/UIImageOutline.h"
#include "game/ui/Unlockable.h"
#include "game/ui/WarningOverlay.h"
#include "game/core/FieldsAsset.h"
#include "game/ui/FloatInFrontCanvas.h"
#include "game/ui/FrameBtn.h"
#include "game/ui/ImageLocalizeSO.h"
#include "game/ui/OptionBoardCtrl.h"
#include "game/ui/PageCtrl.h"
#include "game/ui/PageSlider.h"
#include "game/ui/PlayAnimClick.h"
#include "game/ui/PlayAnimPet.h"
#include "game/ui/SelectionItemCtrl.h"
#include "game/ui/SelectionLayoutCtrl.h"
#include "game/ui/SelectionSlotCtrl.h"
#include "game/ui/SlotCtrl.h"
#include "game/ui/TMPSettings.h"
#include "game/ui/TouchScreenCtrl.h"

void RegisterUiWidgets() {
  using engine::TypeRegistry;
  // RegisterUiShell registers this type as well, and it is there that OnFetchComplete is bound and
  // the execution order is set.
  TypeRegistry::Register<GameManager>();
  // Tween components.
  TypeRegistry::Register<TweenScale>();
  // Register returns an object whose Bind can be chained, so several methods are named in one
  // statement.
  TypeRegistry::Register<TransformTweenAnim>()
      .Bind("PlayAnim", &TransformTweenAnim::PlayAnim)
      .Bind("Revert", &TransformTweenAnim::Revert);
  // Uses the same two names as TransformTweenAnim. Each is bound on its own type's registration
  // with a pointer to that class's method, so changing one leaves the other untouched.
  TypeRegistry::Register<AlphaTweenAnim>()
      .Bind("PlayAnim", &AlphaTweenAnim::PlayAnim)
      .Bind("Revert", &AlphaTweenAnim::Revert);
  TypeRegistry::Register<CanvasSkeletonFade>();
  // Tutorial gating.
  TypeRegistry::Register<TutorialCtrl>().Bind("SetDoneTutorial", &TutorialCtrl::SetDoneTutorial);
  // Screen fitting and layout.
  TypeRegistry::Register<CanvasScale>();
  TypeRegistry::Register<CanvasScalerController>();
  TypeRegistry::Register<DayNightBackground>();
  TypeRegistry::Register<DetectDeviceIpad>();
  TypeRegistry::Register<FitToScreen>();
  TypeRegistry::Register<FitToTarget>();
  TypeRegistry::Register<FollowScrollRect>();
  TypeRegistry::Register<ObjectScaler>();
  TypeRegistry::Register<ScaleByParent>();
  // Both directions are bound, so moving to the front and returning can each be triggered by name.
  TypeRegistry::Register<FloatInFrontCanvas>()
      .Bind("ShowInFront", &FloatInFrontCanvas::ShowInFront)
      .Bind("ReturnOrigin", &FloatInFrontCanvas::ReturnOrigin);
  // UIManager::TouchScreen looks this type up under the UI root.
  TypeRegistry::Register<TouchScreenCtrl>();
  // Localized images and texts.
  TypeRegistry::Register<TMProLocalized>();
  TypeRegistry::Register<ImageLocalization>();
  // The A/B variant is a separate class with its own registration; SetAB_Value is bound on it and
  // not on ImageLocalization.
  TypeRegistry::Register<ABTestImageLocalization>().Bind("SetAB_Value", &ABTestImageLocalization::SetAB_Value);
  // The next two are data assets, so they are registered as such although they sit among the
  // components.
  RegisterFieldsAsset<ImageLocalizeSO>();
  RegisterFieldsAsset<TMPSettings>();
  TypeRegistry::Register<ImageByLanguage>();
  // Follows the same split as above: the plain class has no binding, the A/B variant has one.
  TypeRegistry::Register<ABTestImageByLanguage>().Bind("SetAB_Value", &ABTestImageByLanguage::SetAB_Value);
  // Image states and outlines.
  TypeRegistry::Register<GrayscaleImage>();
  TypeRegistry::Register<ImageState>();
  TypeRegistry::Register<Unlockable>();
  TypeRegistry::Register<ImageUnlockable>();
  TypeRegistry::Register<AlphaCheckImage>();
  // Of the outline's setters only SetOutline, which takes a bool, is bound by name. SetThickness
  // and SetColor are not, so they are reached from C++ code.
  TypeRegistry::Register<UIImageOutline>().Bind("SetOutline", &UIImageOutline::SetOutline);
  TypeRegistry::Register<OutlineTarget>();
  TypeRegistry::Register<OutlineText>();
  TypeRegistry::Register<TMPOutlineColor>();
  // Selection, page and navigation widgets.
  TypeRegistry::Register<SlotCtrl>();
  TypeRegistry::Register<SelectionLayoutCtrl>();
  TypeRegistry::Register<SelectionItemCtrl>();
  TypeRegistry::Register<SelectionSlotCtrl>();
  // Showing and hiding a page are bound as a pair.
  TypeRegistry::Register<PageCtrl>().Bind("ShowPage", &PageCtrl::ShowPage).Bind("HidePage", &PageCtrl::HidePage);
  // Besides the two page steps, the setters for the skipped and shown page are bound, so all four
  // names must stay as they are for whatever refers to them by string.
  TypeRegistry::Register<PageSlider>()
      .Bind("NextPage", &PageSlider::NextPage)
      .Bind("PrevPage", &PageSlider::PrevPage)
      .Bind("SetSkipPage", &PageSlider::SetSkipPage)
      .Bind("SetShowPage", &PageSlider::SetShowPage);
  TypeRegistry::Register<FrameBtn>();
  TypeRegistry::Register<OptionBoardCtrl>();
  // Toast and small effects.
  TypeRegistry::Register<NotifyCtrl>();
  // MarkObject has no include under its own name; it is defined in one of the headers above.
  TypeRegistry::Register<MarkObject>();
  TypeRegistry::Register<MarkObjectAnim>();
  TypeRegistry::Register<AnimText>().Bind("AnimTextNow", &AnimText::AnimTextNow);
  TypeRegistry::Register<Rotate>();
  TypeRegistry::Register<SpringCtrl>().Bind("PlaySpring", &SpringCtrl::PlaySpring);
  // Here the bound name is the click handler itself, while PlayAnimPet below has no bound method.
  TypeRegistry::Register<PlayAnimClick>().Bind("OnClick", &PlayAnimClick::OnClick);
  TypeRegistry::Register<PlayAnimPet>();
  TypeRegistry::Register<CountdownTimer>();
  // UIManager::WarningOverlay finds this type through its registry.
  TypeRegistry::Register<WarningOverlay>();
}
