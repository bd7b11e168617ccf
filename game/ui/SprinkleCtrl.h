// SprinkleCtrl: counts how long the pointer is held on the object (or, with _requireMoved,
// how long it moves), for sprinkling.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

class SprinkleCtrl : public engine::Script,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerMoveHandler {
  QUIMBEL_COMPONENT(SprinkleCtrl, engine::Script)

 public:
  engine::Event<> onDown;
  engine::Event<> onUp;
  engine::Event<> onMoved;
  bool _requireMoved = false;
  bool _isMoved = false;  // the pointer is held down

  void Fields(engine::FieldVisitor& v) override { v.Field("_requireMoved", _requireMoved); }

  float TimeSprinkle() const { return timeSprinkle_; }
  void SetTimeSprinkle(float seconds) { timeSprinkle_ = seconds; }

  void OnPointerDown(engine::PointerEventData&) override;
  void OnPointerUp(engine::PointerEventData&) override;
  void OnPointerMove(engine::PointerEventData&) override;  // once per move event, pressed or not

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float timeSprinkle_ = 0.0f;
};
