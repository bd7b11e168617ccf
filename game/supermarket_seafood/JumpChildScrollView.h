// JumpChildScrollView: left and right arrows that scroll the shelves page by page; an arrow is
// hidden when the content is at that end. A press moves to the nearest page on its side that
// is not already in place.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class JumpChildScrollView : public engine::Script {
  QUIMBEL_COMPONENT(JumpChildScrollView, engine::Script)
 public:
  engine::Ref<engine::ScrollRect> _ScrollRect;
  engine::Ref<engine::Button> _NextLeftBtn;
  engine::Ref<engine::Button> _NextRightBtn;
  std::vector<engine::Ref<engine::RectTransform>> _Children;  // the pages of the content
  engine::Ease _Ease = engine::Ease::OutQuad;
  float _MoveTime = 0.75f;
  float _DistanceToClose = 10.0f;

  void Fields(engine::FieldVisitor& v) override;

  virtual void ScrollToLeftChild(engine::ScrollRect* scrollRect,
                                 const std::vector<engine::Ref<engine::RectTransform>>& children);
  virtual void ScrollToRightChild(engine::ScrollRect* scrollRect,
                                  const std::vector<engine::Ref<engine::RectTransform>>& children);

  // The content x that puts the chosen page in place: the nearest page on the side (left: x
  // below -contentX, right: above) that is not already within `close` of the view's start;
  // nullopt when there is none. The content stops 5 units past the page edge on its side.
  static std::optional<float> Target(float contentX, const std::vector<float>& childX, bool left, float close);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ScrollTo(engine::ScrollRect* scrollRect, const std::vector<engine::Ref<engine::RectTransform>>& children,
                bool left);

  int _LeanId = 0;
};
