// Hook: the hook at the rope's end. While its check runs it polls the creatures in play every
// 0.05 s and hangs the first one under it on itself.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class Fisher;

class Hook : public engine::Script {
  QUIMBEL_COMPONENT(Hook, engine::Script)
 public:
  static constexpr float kPollSeconds = 0.05f;

  engine::Ref<::Fisher> fisher;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Image> rope;  // not used by the logic
  bool isCheckingFish = false;

  void Fields(engine::FieldVisitor& v) override;

  engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
  engine::RoutineHandle StartCheckFish();
  void StopCheckFish(engine::RoutineHandle& handle);  // checking off and the routine stopped
  static bool IsTouchFish(engine::Vector3 hookPos, engine::Vector3 fishPos, float halfWidth, float halfHeight);

 private:
  static engine::Routine CheckFish(engine::Ref<Hook> self);
  bool TryCatch();  // the first active creature in list order whose box holds the hook
};
