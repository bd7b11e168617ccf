// MakeHamburgerPanel: the hamburger kitchen. Its enabling clears the burger and runs the IStep
// components of its own object in component order, one layer each, one icon of the step bar per
// step; after the last one a copy of the burger, its sauce at its final frame, goes to the
// completed screen and the chosen layers, in the order their kinds were first chosen, to the
// hand-over cache. Its entry only activates it and never calls back; the completed screen turns
// it off.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/cooking_live/DecorItemSelectionLayout.h"
#include "game/cooking_live/HamburgerDecor.h"
#include "game/cooking_live/IStep.h"
#include "game/cooking_live/StepBarCtrl.h"
#include "game/cooking_live/StepRunner.h"
#include "game/ui/IPanel.h"
#include "game/ui/UIAnim.h"

class MakeHamburgerPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(MakeHamburgerPanel, engine::Script)
 public:
  static constexpr const char* kSauceAnimation = "animation";

  engine::Ref<DecorItemSelectionLayout> _selection;
  engine::Ref<StepBarCtrl> _stepBar;
  engine::Ref<UIAnim> _bottom;
  engine::Ref<UIAnim> _top;  // hidden while the sauce is poured
  engine::Ref<engine::Button> _doneBtn;
  engine::Ref<HamburgerDecor> _hamburgerDecor;
  int _startAt = 0;

  void Fields(engine::FieldVisitor& v) override;

  void ShowIntro(std::function<void()> onCompleted) override;   // activates; never calls back
  void ShowOuttro(std::function<void()> onCompleted) override;  // nothing

  void SetActiveDoneBtn(bool active);
  void AddDecor(DecorItemSO* item);  // forwards to the burger view

  DecorItemSelectionLayout* DecorSelection() const { return _selection.Get(); }
  HamburgerDecor* HamburgerView() const { return _hamburgerDecor.Get(); }
  engine::Button* DoneBtn() const { return _doneBtn.Get(); }
  UIAnim* Bottom() const { return _bottom.Get(); }
  UIAnim* Top() const { return _top.Get(); }
  int CurStep() const { return _runner.Current(); }
  int StepCount() const { return _runner.Count(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Finish();

  StepRunner _runner{*this, _stepBar, "MakeHamburgerPanel", "burger", [this] { Finish(); }};
};
