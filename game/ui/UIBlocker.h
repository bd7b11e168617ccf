// UIBlocker: a full-screen image above every screen that swallows all touches while blocking.
// There is no counting: one Unblock ends every earlier Block.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

class UIBlocker : public engine::Script {
  QUIMBEL_COMPONENT(UIBlocker, engine::Script)

 public:
  virtual void Block();
  virtual void Unblock();

 private:
  engine::Image* ImageBlocker();
  engine::Ref<engine::Image> _imageBlocker;
};
