// MakeJellyPanel: the jelly kitchen. It holds the props every jelly step shares and runs the
// IStep components of its own object in component order, one icon of the step bar per step.
// The finished dish goes to the hand-over cache and a copy of its view to the completed screen.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cooking_live/DecorCtrl.h"
#include "game/cooking_live/DecorItemSelectionLayout.h"
#include "game/cooking_live/IStep.h"
#include "game/cooking_live/StepBarCtrl.h"
#include "game/cooking_live/StepRunner.h"
#include "game/ui/IPanel.h"
#include "game/ui/ProcessCtrl.h"
#include "game/ui/UIAnim.h"
#include "game/ui/UIAnimCtrl.h"

class FanCtrl;

class MakeJellyPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(MakeJellyPanel, engine::Script)
 public:
  float _timeMoveJelly = 0.4f;
  engine::Ref<FanCtrl> _fan;
  engine::Ref<StepBarCtrl> _stepBar;
  engine::Ref<ProcessCtrl> _timeProcess;
  engine::Ref<engine::GameObject> _arrow;
  engine::Ref<engine::GameObject> _infinity;
  engine::Ref<DecorItemSelectionLayout> _decorSelection;
  engine::Ref<engine::Button> _doneBtn;
  engine::Ref<engine::Button> _phoneBtn;
  engine::Ref<engine::SkeletonGraphic> _moldSelection;
  engine::Ref<UIAnim> _bottom;
  engine::Ref<UIAnim> _top;  // no logic uses it
  engine::Ref<DecorCtrl> _jellyCtrl;
  engine::Ref<engine::Button> _moldTop;  // carries a SkeletonGraphic
  const engine::AudioClip* _soundBGM = nullptr;
  engine::Ref<engine::Image> _blinkJar;
  float _delayFirstShowAudioAds = 0;
  int _startStep = 0;
  engine::Ref<engine::RectTransform> _rect;

  void Fields(engine::FieldVisitor& v) override;

  void ShowIntro(std::function<void()> onComplete) override;
  void ShowOuttro(std::function<void()> onComplete) override;

  void AddDecorItem(DecorItemSO* item);
  // Tweens the dish view's anchored position to toPos over _timeMoveJelly.
  void MoveJellyTo(engine::Vector2 toPos);
  // The first item of that kind in the dish so far, or nullptr.
  DecorItemSO* FirstItem(DecorType type) const;

  FanCtrl* Fan() const { return _fan.Get(); }
  StepBarCtrl* StepBar() const { return _stepBar.Get(); }
  ProcessCtrl* TimeProcess() const { return _timeProcess.Get(); }
  engine::GameObject* Arrow() const { return _arrow.Get(); }
  engine::GameObject* Infinity() const { return _infinity.Get(); }
  DecorItemSelectionLayout* DecorSelection() const { return _decorSelection.Get(); }
  engine::Button* DoneBtn() const { return _doneBtn.Get(); }
  engine::SkeletonGraphic* MoldSelection() const { return _moldSelection.Get(); }
  UIAnim* Bottom() const { return _bottom.Get(); }
  DecorCtrl* Jelly() const { return _jellyCtrl.Get(); }
  engine::Button* MoldTop() const { return _moldTop.Get(); }
  engine::SkeletonGraphic* MoldTopSkeleton() const;
  std::vector<DecorItemSO*>& DecorItems() { return _decorItems; }
  engine::Image* BlinkJar() const { return _blinkJar.Get(); }
  int CurStep() const { return _runner.Current(); }
  int StepCount() const { return _runner.Count(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HideProps();
  void Finish();

  StepRunner _runner{*this, _stepBar, "MakeJellyPanel", "dish", [this] { Finish(); }};
  std::vector<DecorItemSO*> _decorItems;
  std::unique_ptr<UIAnimCtrl> _uiAnimCtrl;
  float _curDelay = 0;
};
