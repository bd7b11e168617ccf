/*
 * Keeps the edited text, its label and its placeholder in step, and raises the editing events.
 * Each change of text ends in Store, which cuts it to the limit, ignores an equal text, and
 * updates the label before notifying. Focus gates the keyboard calls: activation turns it on,
 * while submitting or losing the selection turns it off and raises onEndEdit. Text is held as
 * UTF-8 but measured in UTF-16 units.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/EventSystem.h"
#include "engine/text/Utf16.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Decodes one code point at i (advancing i); invalid bytes read as themselves.
char32_t Decode(std::string_view s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte tells how many bytes follow. For E2 82 AC it is two: the mask 0x0F leaves 2, and
  // adding six bits per byte gives 0x20AC.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  ++i;
  for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

int Units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

}  // namespace

int InputField::Utf16Length(std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size();) n += Units(Decode(s, i));
  return n;
}

std::string InputField::Truncate(std::string_view s, int limit) {
  if (limit <= 0) return std::string(s);
  int n = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t start = i;
    n += Units(Decode(s, i));
    // Cuts before the character that overflows: with limit 3, "ab" plus a two-unit character
    // counts 1, 2, 4 and returns "ab".
    if (n > limit) return std::string(s.substr(0, start));
  }
  return std::string(s);
}

void InputField::Store(std::string text, bool notify) {
  text = Truncate(text, characterLimit_);
  // Compared after the cut, so typing past the limit raises nothing. The new text is stored before
  // the event, which stops a handler that writes the same text back.
  if (text == text_) return;
  text_ = std::move(text);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Store(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Store(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Stores the current text again so that a lower limit shortens it, with a notification if it
  // did.
  SetText(text_);
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (Text* t = textComponent_.Get()) t->SetText(text_);
  if (Text* p = placeholder_.Get()) p->gameObject().SetActive(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Select();
  // Checked after Select because selecting may already have come back here through OnSelect;
  // onSelect is then not raised twice.
  if (focused_) return;
  focused_ = true;
  onSelect.Invoke(text_);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that deactivates the field again does not raise a
  // second onEndEdit.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::TypeText(std::string_view utf8) {
  if (!focused_) return;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = Decode(utf8, i);
    // Stops at the first character that does not fit, before the validator sees it.
    if (characterLimit_ > 0 && Utf16Length(text_) + Units(c) > characterLimit_) return;
    if (onValidateInput) c = onValidateInput(text_, Utf16Length(text_), c);
    if (c == 0) continue;
    std::string next = text_;
    Utf16::AppendUtf8(next, c);
    // Stored one character at a time, so the validator gets the text so far and onValueChanged is
    // raised for each change.
    SetText(std::move(next));
  }
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a whole code point goes:
  // for C3 A9, cut moves from 1 to 0.
  std::size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  SetText(text_.substr(0, cut));
}

void InputField::Submit() {
  if (!focused_) return;
  onSubmit.Invoke(text_);
  DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) ActivateInputField();
}
void InputField::OnSubmit(BaseEventData&) { Submit(); }

void InputField::OnSelect(BaseEventData& e) {
  Selectable::OnSelect(e);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  // Ends the edit first, so onEndEdit comes before onDeselect; the latter is raised even if the
  // field was not focused.
  DeactivateInputField();
  Selectable::OnDeselect(e);
  onDeselect.Invoke(text_);
}

void InputField::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("characterLimit", characterLimit_);
  v.Field("textComponent", textComponent_);
  v.Field("placeholder", placeholder_);
  // Visited after the limit and the label, which Store uses; loading raises no onValueChanged.
  v.Property("text", text_, [&](std::string t) { SetTextWithoutNotify(std::move(t)); });
}

}  // namespace engine
