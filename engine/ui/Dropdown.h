// Dropdown: a choice among text options. The caption shows the chosen option; value changes
// raise onValueChanged. Without a drawn list, a tap steps to the next option.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Sprite;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  struct OptionData {
    std::string text;
    Sprite* image = nullptr;
    void Fields(FieldVisitor& v);
  };

  Event<int> onValueChanged;

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);  // keeps the value within range
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();  // value 0, no notification
  int value() const { return value_; }
  void SetValue(int value);  // clamped; raises onValueChanged when it changes
  void SetValueWithoutNotify(int value);
  Text* captionText() const { return captionText_.Get(); }
  void SetCaptionText(Text* t);
  Image* captionImage() const { return captionImage_.Get(); }
  void SetCaptionImage(Image* i);
  void RefreshShownValue();  // writes the chosen option into the caption

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  void Set(int value, bool notify);
  void StepNext();

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  Ref<Image> captionImage_;
};

}  // namespace engine
