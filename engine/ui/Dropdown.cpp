/*
 * Holds a list of options and the index of the chosen one, and mirrors that choice in an optional
 * caption text and image. Value changes funnel through Set, which clamps, updates the caption and
 * then notifies if asked. Changes to the list refresh the caption without raising the event.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Set(int value, bool notify) {
  // An empty list needs its own case, since std::clamp with an upper bound of -1 below 0 is
  // undefined.
  int clamped = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
  if (clamped == value_) return;
  value_ = clamped;
  // The caption is updated first, so listeners already see the new choice.
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // A shorter list pulls the value down to its last option: value 4 with three options becomes 2.
  value_ = options_.empty() ? 0 : std::min(value_, static_cast<int>(options_.size()) - 1);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* t) {
  captionText_ = t;
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* i) {
  captionImage_ = i;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // With an empty list the value is 0 and nothing is shown.
  const OptionData* shown = value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (Text* t = captionText_.Get()) t->SetText(shown ? shown->text : "");
  if (Image* i = captionImage_.Get()) {
    i->SetSprite(shown ? shown->image : nullptr);
    // The image component is switched off for an option without a sprite.
    i->SetEnabled(shown && shown->image);
  }
}

void Dropdown::StepNext() {
  if (!isActiveAndEnabled() || !IsInteractable() || options_.empty()) return;
  // Wraps around: with three options, 2 steps to 0. A single option steps to itself, which Set
  // ignores.
  SetValue((value_ + 1) % static_cast<int>(options_.size()));
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) StepNext();
}
void Dropdown::OnSubmit(BaseEventData&) { StepNext(); }

void Dropdown::OptionData::Fields(FieldVisitor& v) {
  v.Field("text", text);
  v.Field("image", image);
}

void Dropdown::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("options", options_);
  v.Field("captionText", captionText_);
  v.Field("captionImage", captionImage_);
  // Loaded after the options, because the value is clamped against them.
  v.Property("value", value_, [&](int value) { SetValueWithoutNotify(value); });
  // Set returns early for an unchanged value, so the caption still needs writing here.
  if (v.loading()) RefreshShownValue();
}

}  // namespace engine
