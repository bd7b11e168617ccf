// InputField: an editable text. Setting the text raises onValueChanged when it changes (so a
// handler that writes back an equal text stops there); typing goes through an optional per-
// character validator; the character limit counts UTF-16 units. A tap selects it; submitting
// raises onSubmit then onEndEdit; losing the selection raises onEndEdit.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  // (text so far, insertion index in UTF-16 units, added character) -> character to add, or 0.
  using Validator = std::function<char32_t(const std::string&, int, char32_t)>;

  Event<std::string> onValueChanged;
  Event<std::string> onSubmit;
  Event<std::string> onEndEdit;
  Event<std::string> onSelect;
  Event<std::string> onDeselect;
  Validator onValidateInput;

  const std::string& text() const { return text_; }
  void SetText(std::string text);  // cut to the character limit
  void SetTextWithoutNotify(std::string text);
  int characterLimit() const { return characterLimit_; }  // 0: none
  void SetCharacterLimit(int limit);
  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* t);
  Text* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Text* t) { placeholder_ = t; }
  bool isFocused() const { return focused_; }

  void ActivateInputField();    // select and focus
  void DeactivateInputField();  // onEndEdit when it was focused
  // Keyboard input while focused (the desktop program and tests).
  void TypeText(std::string_view utf8);
  void Backspace();
  void Submit();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  // Longest prefix of the text within a limit of UTF-16 units, never splitting a character.
  static std::string Truncate(std::string_view utf8, int utf16Limit);
  static int Utf16Length(std::string_view utf8);

 private:
  void Store(std::string text, bool notify);
  void UpdateLabel();

  std::string text_;
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  Ref<Text> placeholder_;
  bool focused_ = false;
};

}  // namespace engine
