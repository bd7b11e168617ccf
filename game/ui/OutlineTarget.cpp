/*
 * Keeps a single outline lit: SetTarget turns the old effect off, then reuses or adds an Outline
 * on the new image. The colour and thickness setters store their value even without a target, and
 * the next SetTarget applies it.
 */
#include "game/ui/OutlineTarget.h"

#include "engine/core/GameObject.h"

void OutlineTarget::Fields(engine::FieldVisitor& v) {
  v.Field("_outlineColor", _outlineColor);
  v.Field("_thickness", _thickness);
}

void OutlineTarget::SetTarget(engine::Image* image) {
  if (_currentOutline) _currentOutline->SetEnabled(false);
  _currentImage = image;
  // Cleared before the null check, so that after a null target the setters no longer touch the old
  // image's effect.
  _currentOutline.Reset();
  if (!image) return;
  engine::Outline* outline = image->GetComponent<engine::Outline>();
  if (!outline) outline = image->gameObject().AddComponent<engine::Outline>();
  outline->SetEffectColor(_outlineColor);
  outline->SetEffectDistance({_thickness, _thickness});
  outline->SetEnabled(true);
  _currentOutline = outline;
}

void OutlineTarget::SetOutlineColor(engine::Color c) {
  _outlineColor = c;
  if (_currentOutline) _currentOutline->SetEffectColor(c);
}

void OutlineTarget::SetThickness(float t) {
  _thickness = t > 0.0f ? t : 0.0f;
  if (_currentOutline) _currentOutline->SetEffectDistance({_thickness, _thickness});
}
