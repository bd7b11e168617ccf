// MakeGelatoPanel: the gelato kitchen. Its enabling runs the IStep components of its own object
// in component order (cup, the scoops, the topping), one icon of the step bar per step; after the
// last one a copy of the gelato view goes to the completed screen and the chosen items to the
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
#include "game/cooking_live/GelatoDecorItem.h"
#include "game/cooking_live/IStep.h"
#include "game/cooking_live/StepBarCtrl.h"
#include "game/cooking_live/StepRunner.h"
#include "game/ui/IPanel.h"
#include "game/ui/UIAnim.h"

class MakeGelatoPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(MakeGelatoPanel, engine::Script)
 public:
  engine::Ref<DecorItemSelectionLayout> _selection;
  engine::Ref<StepBarCtrl> _stepBar;
  engine::Ref<GelatoDecorItem> _gelatoDecor;
  engine::Ref<UIAnim> _bottom;
  engine::Ref<engine::Button> _doneBtn;
  int _startStep = 0;

  void Fields(engine::FieldVisitor& v) override;

  void ShowIntro(std::function<void()> onCompleted) override;   // activates; never calls back
  void ShowOuttro(std::function<void()> onCompleted) override;  // nothing

  void AddDecorItem(DecorItemSO* item);

  DecorItemSelectionLayout* DecorSelection() const { return _selection.Get(); }
  GelatoDecorItem* GelatoItem() const { return _gelatoDecor.Get(); }
  UIAnim* Bottom() const { return _bottom.Get(); }
  engine::Button* DoneBtn() const { return _doneBtn.Get(); }
  const std::vector<DecorItemSO*>& DecorItems() const { return _decorItems; }
  int CurStep() const { return _runner.Current(); }
  int StepCount() const { return _runner.Count(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Finish();

  std::vector<DecorItemSO*> _decorItems;
  StepRunner _runner{*this, _stepBar, "MakeGelatoPanel", "gelato", [this] { Finish(); }};
};
