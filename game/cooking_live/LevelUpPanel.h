// LevelUpPanel: the level-up dialog of the result screens: the new level and a row of the
// cooking items unlocked at exactly that level (caption and row hidden when there are none).
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

class LevelUpPanel : public Popup {
  QUIMBEL_COMPONENT(LevelUpPanel, Popup)
 public:
  static constexpr float kIconFit = 0.75f;

  engine::Ref<engine::RectTransform> _holder;
  engine::Ref<engine::Text> _levelTxt;
  engine::Ref<engine::Text> _newUnlockTxt;
  engine::Ref<engine::GameObject> _slotTemplate;  // cloned per item; its first child's image shows the icon

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
};
