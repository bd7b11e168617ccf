/*
 * A click re-enables the component and sets the spring's offset; Update then pulls that offset
 * back towards 0 and writes it to the scale.
 */
#include "game/ui/ClickButton.h"

#include "engine/core/Time.h"

void ClickButton::Fields(engine::FieldVisitor& v) {
  v.Field("_loadDefaultScale", _loadDefaultScale);
  v.Field("_defaultScale", _defaultScale);
  v.Field("frequency", frequency);
  v.Field("dampingRatio", dampingRatio);
  v.Field("offsetSpringFeel", offsetSpringFeel);
}

void ClickButton::Start() {
  // Skipped if Init was already called and found the button, so the click handler is not added
  // twice.
  if (!_button) Init();
}

bool ClickButton::Init() {
  _button = GetComponent<engine::Button>();
  if (_loadDefaultScale) _defaultScale = transform().localScale().x;
  SetEnabled(false);
  if (_button) {
    engine::Ref<ClickButton> self(this);
    _button->onClick.Add(this, [self] {
      if (!self) return;
      self->SetEnabled(true);
      self->currentScale = self->offsetSpringFeel;  // the velocity is kept
    });
  }
  return true;
}

void ClickButton::Update() {
  SpringUtils::CalcDampedSpringMotionParams(springPram, engine::Time::deltaTime(), frequency, dampingRatio);
  SpringUtils::UpdateDampedSpringMotion(currentScale, velScale, 0.0f, springPram);
  // The axes move in opposite directions: at rest scale 1, an offset of 0.15 gives 0.85 by 1.15.
  const float z = transform().localScale().z;
  transform().SetLocalScale({_defaultScale - currentScale, _defaultScale + currentScale, z});
}
