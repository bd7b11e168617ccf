// ChooseSauceStep: the sauce layer, played out. A choice brings the bottle in with the sauce's skin
// until it shows ("showup"), where it waits while the sauce is not yet confirmed; after confirm the
// bottle pours while the player drags across the screen, and the step ends when the pour
// completes. Choosing (and entering the step) lets the bottle run again, so neither a confirm
// before the bottle showed nor a drag left off in an earlier level can stop the pour for good.
#pragma once

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "game/cooking_live/ChooseOptionHamburgerStep.h"

class ChooseSauceStep : public ChooseOptionHamburgerStep,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
  QUIMBEL_COMPONENT(ChooseSauceStep, ChooseOptionHamburgerStep)
 public:
  static constexpr const char* kAnimation = "animation";
  static constexpr const char* kShowUp = "showup";

  engine::Ref<engine::SkeletonGraphic> _sauceSkeleton;  // the bottle

  void Fields(engine::FieldVisitor& v) override;

  void EnterStep(std::function<void()> onDone) override;
  void OnSelectItem(DecorItemSO* item) override;
  void OnPressDoneBtn() override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData& eventData) override;

  engine::TrackEntry* SauceEntry() const { return _sauceEntry.get(); }
  bool Confirmed() const { return confirmed_; }

 private:
  engine::AnimationState* BottleState() const;
  void OnShowUp(engine::TrackEntry* entry);
  void OnComplete(engine::TrackEntry* entry);

  engine::TrackEntryPtr _sauceEntry;
  bool confirmed_ = false;
  bool dragging_ = false;
};
