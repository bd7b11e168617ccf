// Screenshot: shows an already captured texture in a frame, lined up with the captured area.
#pragma once

#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class Screenshot : public engine::Script {
  QUIMBEL_COMPONENT(Screenshot, engine::Script)
 public:
  engine::Ref<engine::Image> _screenshootIMG;
  engine::Ref<engine::RectTransform> _frame;  // not read

  void Fields(engine::FieldVisitor& v) override;
  // The image at the texture's pixel size, moved by minus the area's local position.
  void SetInfo(const std::shared_ptr<engine::Texture2D>& image, const engine::RectTransform& screenshotArea);

 private:
  std::shared_ptr<engine::Sprite> sprite_;
};
