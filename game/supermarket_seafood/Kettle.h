// Kettle: the kettle's scene references — its controller, its rectangle and start place, its
// pouring animation, the poured stream and its start place, its button.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/supermarket_seafood/SkeletonGraphicAnim.h"

class KettleCtrl;

class Kettle : public engine::Script {
  QUIMBEL_COMPONENT(Kettle, engine::Script)
 public:
  engine::Ref<::KettleCtrl> kettleCtrl;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Vector2 kettleStartPos;
  engine::Ref<SkeletonGraphicAnim> anim;
  engine::Ref<engine::Image> waterImg;
  engine::Vector2 waterStartPos;
  engine::Ref<engine::Button> btn;

  void Fields(engine::FieldVisitor& v) override;

  ::KettleCtrl* KettleCtrl() const { return kettleCtrl.Get(); }
  engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
  engine::Button* Btn() const { return btn.Get(); }
};
