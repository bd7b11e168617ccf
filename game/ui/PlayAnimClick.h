// PlayAnimClick: a character that plays an animation from its list when tapped (never the same
// one twice in a row), then returns to its default loop. Taps during the animation are ignored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/ModelSelector.h"

class PlayAnimClick : public engine::Script {
  QUIMBEL_COMPONENT(PlayAnimClick, engine::Script)
 public:
  engine::Ref<ModelSelector> _modelSelector;
  std::vector<std::string> _animList;
  std::string _defaultAnim;
  bool _waitOnDone = false;
  bool _canPlayAnim = true;
  int _lastIndex = -1;

  void Fields(engine::FieldVisitor& v) override;
  void OnClick();
  // The only name, else a uniform draw that differs from the last one.
  std::string ChooseAnim();

 protected:
  void Awake() override;
};
