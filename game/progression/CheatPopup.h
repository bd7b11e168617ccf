// CheatPopup: the developer dialog. Apply sets the coins and the level when their fields hold a
// number, the next special cooking mode from the dropdown, and the tagged elements' visibility
// from the toggle; each step that has no usable input is skipped.
#pragma once

#include <optional>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/ui/Popup.h"

class CheatPopup : public Popup {
  QUIMBEL_COMPONENT(CheatPopup, Popup)
 public:
  engine::Ref<engine::Button> _applyBtn;
  engine::Ref<engine::InputField> _coinInput;
  engine::Ref<engine::InputField> _levelInput;
  engine::Ref<engine::Dropdown> _modeDropdown;
  engine::Ref<engine::Toggle> _toggle;  // on hides the tagged elements

  void Fields(engine::FieldVisitor& v) override;

  void OnPressApplyBtn();
  static char32_t ValidateNumericInput(const std::string& text, int index, char32_t c);  // digits only
  // The least experience at which the player's level is n; none outside the level table.
  static std::optional<int> ExpForLevel(int n);

 protected:
  void Awake() override;
};
