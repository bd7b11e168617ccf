// ReadyGoText: the ready/go banner before a shift: "ready" for 1 s, "go" for 1.5 s, then off
// and the callback.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"

class ReadyGoText : public engine::Script {
  QUIMBEL_COMPONENT(ReadyGoText, engine::Script)
 public:
  engine::Ref<engine::Image> imageText;
  engine::Sprite* ready = nullptr;
  engine::Sprite* go = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  void Action(std::function<void()> onGo);  // activates the banner and restarts its routine

 private:
  static engine::Routine Run(ReadyGoText* self, std::function<void()> onGo);
  void Show(engine::Sprite* sprite);
  engine::RoutineHandle routine_;
};
