/*
 * Copies a label template into the scene and moves and fades the copy until it destroys its own
 * object. Spawn activates, places and fills the copy; Start then records its local position and
 * alpha, and Update works out each frame from those two values and the elapsed time, so nothing
 * builds up from frame to frame.
 */
#include "engine/anim/FloatingText.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"

namespace engine {

void FloatingText::Fields(FieldVisitor& v) {
  v.Field("rise", rise);
  v.Field("duration", duration);
  v.Field("text", text);
}

FloatingText* FloatingText::Spawn(FloatingText* templateText, Vector3 worldPosition, GameObject* parent,
                                  const std::string& value) {
  if (!templateText) return nullptr;
  FloatingText* copy = Instantiate(templateText, parent);
  if (!copy) return nullptr;
  copy->gameObject().SetActive(true);
  copy->transform().SetPosition(worldPosition);
  if (!copy->text) copy->text = copy->GetComponent<Text>();
  if (copy->text) copy->text->SetText(value);
  return copy;
}

void FloatingText::Start() {
  if (!text) text = GetComponent<Text>();
  start_ = transform().localPosition();
  if (text) startAlpha_ = text->color().a;
}

void FloatingText::Update() {
  elapsed_ += Time::deltaTime();
  // With the default rise and duration, 0.2 s gives t = 0.25: 30 pixels up and 75% of the starting
  // alpha. A duration of zero or less finishes on the first update.
  float t = duration > 0.0f ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
  transform().SetLocalPosition(start_ + Vector3{0, rise * t, 0});
  if (text) text->SetColor(text->color().WithAlpha(startAlpha_ * (1.0f - t)));
  if (t >= 1.0f) Destroy(&gameObject());
}

}  // namespace engine
