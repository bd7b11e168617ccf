// DoorCtrl: two door leaves that slide apart (open) or together (close); the object hides when
// the right leaf arrives.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

class DoorCtrl : public engine::Script {
  QUIMBEL_COMPONENT(DoorCtrl, engine::Script)
 public:
  engine::Ref<engine::RectTransform> _leftDoor;
  engine::Ref<engine::RectTransform> _rightDoor;
  float _time = 0.5f;
  engine::Ease _openEase = engine::Ease::OutQuad;

  void Fields(engine::FieldVisitor& v) override;

  void OpenDoor(bool playAnim);
  void CloseDoor(bool playAnim);

 protected:
  void Awake() override;

 private:
  void Move(float leftX, float rightX, bool playAnim, engine::Ease ease);

  float _xLeftOrigin = 0.0f;  // half of each leaf's width, taken at creation
  float _xRightOrigin = 0.0f;
};
