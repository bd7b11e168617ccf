/*
 * Start hooks three events of the input field: selection stores the text, a change rewrites it
 * with capitals, and a submission that is too short brings the stored text back. IsAccepted
 * applies the same length test for callers outside these events.
 */
#include "game/ui/LimitUserName.h"

#include "engine/core/Log.h"
#include "engine/text/TextCase.h"

void LimitUserName::Fields(engine::FieldVisitor& v) { v.Field("_minCharacters", _minCharacters); }

bool LimitUserName::IsAccepted(const engine::InputField* input, const std::string& name) {
  // A null input counts as one without a guard.
  const LimitUserName* guard = input ? input->GetComponent<LimitUserName>() : nullptr;
  return !guard || engine::InputField::Utf16Length(name) >= guard->_minCharacters;
}

void LimitUserName::Start() {
  _inputField = GetComponent<engine::InputField>();
  if (!_inputField) return;
  // The callbacks test this reference first, so a call that comes after the component is gone does
  // nothing.
  engine::Ref<LimitUserName> self(this);
  _inputField->onValueChanged.Add(this, [self](std::string t) {
    if (self) self->OnValueChanged(std::move(t));
  });
  _inputField->onSubmit.Add(this, [self](std::string t) {
    if (self) self->OnSubmit(std::move(t));
  });
  _inputField->onSelect.Add(this, [self](std::string t) {
    if (self) self->OnSelect(std::move(t));
  });
}

void LimitUserName::OnSelect(std::string text) { _currentName = std::move(text); }

void LimitUserName::OnValueChanged(std::string text) {
  // Writing back an equal text raises no further change.
  if (_inputField) _inputField->SetText(engine::TextCase::CapitalizeWords(text));
}

void LimitUserName::OnSubmit(std::string text) {
  // With a minimum of 3, "Al" (2 units) is put back and "Ann" (3 units) stays.
  if (engine::InputField::Utf16Length(text) >= _minCharacters) return;
  engine::Log::Info("Min");
  if (_inputField) _inputField->SetText(_currentName);
}
