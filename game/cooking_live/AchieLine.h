// AchieLine: one row of the follower-title list: the title, its follower requirement and the
// background and badge of its state. A filled row writes its texts again when enabled.
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/AchieState.h"

class AchieLine : public engine::Script {
  QUIMBEL_COMPONENT(AchieLine, engine::Script)
 public:
  engine::Ref<engine::Image> _bg;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _content;
  engine::Ref<engine::Text> _requireTxt;
  engine::Sprite* _onBg = nullptr;
  engine::Sprite* _offBg = nullptr;
  engine::Sprite* _pickBg = nullptr;
  engine::Sprite* _onIcon = nullptr;
  engine::Sprite* _offIcon = nullptr;
  engine::Sprite* _pickIcon = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  const std::string& AchieName() const { return _achieName; }
  int RequireFl() const { return _requireFl; }
  // Keeps the title and threshold, writes the texts and applies the state.
  void SetAchie(const std::string& achie, int requireFl, AchieState state);
  void SetState(AchieState state);  // the state's sprites, each at native size

 protected:
  void OnEnable() override;

 private:
  void WriteTexts();
  std::string _achieName;
  int _requireFl = 0;
  bool _isSetData = false;
};
