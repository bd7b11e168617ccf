// TestHomeSeafood: the home screen's seafood button, which opens the fishing half behind a
// transition, and the fishing half's back button: its press keeps the tap from shooting the
// hook, its release stops the sea and goes home.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

class TestHomeSeafood : public engine::Script {
  QUIMBEL_COMPONENT(TestHomeSeafood, engine::Script)
 public:
  engine::Ref<engine::Button> seaFoodBtn;
  engine::Ref<engine::Button> backSeafoodBtn;
  bool isClicking = false;

  void Fields(engine::FieldVisitor& v) override;

  bool IsClicking() const { return isClicking; }
  void SetIsClicking(bool value) { isClicking = value; }

  void OnPressSeaFoodBtn();
  void OnPointerDown();
  void OnPointerUp();
  void TurnOffHomePanel();
  void TurnOffSeafood() {}

 protected:
  void Start() override;
};
