// ImageState: switches an image between an on and an off sprite.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"

enum class IMGState { ON = 0, OFF = 1 };
QUIMBEL_ENUM_NAMES(IMGState, {IMGState::ON, "ON"}, {IMGState::OFF, "OFF"})

class ImageState : public engine::Script {
  QUIMBEL_COMPONENT(ImageState, engine::Script)
 public:
  // May be left unset: Img() then fills it by a component lookup the first time a state is
  // applied.
  engine::Ref<engine::Image> _image;
  engine::Sprite* _on = nullptr;
  engine::Sprite* _off = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  // A value other than ON or OFF leaves the current sprite in place.
  void SetState(IMGState state);

 private:
  // Null when no image is set and the lookup finds none.
  engine::Image* Img();
};
