// FloatInFrontCanvas: lifts its object in front of everything on its canvas (the canvas's last
// child) while one or more showings hold it, and returns it to its place afterwards.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

class FloatInFrontCanvas : public engine::Script {
  QUIMBEL_COMPONENT(FloatInFrontCanvas, engine::Script)
 public:
  engine::Ref<engine::Canvas> _canvas;
  int _originalSiblingIndex = 0;
  engine::Ref<engine::Transform> _parent;
  std::function<void()> _callbackOnComplete;
  engine::RoutineHandle _routine;
  int _countProcess = 0;

  void ShowInFront();  // one more hold; the object becomes the canvas's last child
  // Not immediate: one hold less, returning when none is left. Immediate: returns and clears holds.
  void ReturnOrigin(bool immediate);
  // Holds the object in front for time seconds, then lets go and calls callbackOnComplete; a
  // timed showing already running is stopped and lets go first.
  void ShowInFrontForSeconds(float time, std::function<void()> callbackOnComplete);

 protected:
  void Awake() override;

 private:
  static engine::Routine HoldFor(FloatInFrontCanvas* self, float time);
};
