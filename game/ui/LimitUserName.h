// LimitUserName: the channel-name guard on a text input: every word starts with a capital
// letter, and a submitted name shorter than _minCharacters (UTF-16 units) is put back to the
// name the input had when it was selected.
#pragma once

#include <string>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"  // InputField.h leaves Text incomplete

class LimitUserName : public engine::Script {
  QUIMBEL_COMPONENT(LimitUserName, engine::Script)

 public:
  int _minCharacters = 3;
  engine::Ref<engine::InputField> _inputField;
  std::string _currentName;

  void Fields(engine::FieldVisitor& v) override;

  // Whether a name is long enough for the guard on this input (any name when there is none).
  static bool IsAccepted(const engine::InputField* input, const std::string& name);

  void OnSelect(std::string text);
  void OnValueChanged(std::string text);
  void OnSubmit(std::string text);

 protected:
  void Start() override;
};
