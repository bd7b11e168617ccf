// Bowl: the spice bowl's scene references — controller, rectangle and start place, the parent
// of the spices in the bowl, its button and its spices.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class BowlCtrl;
class Spice;

class Bowl : public engine::Script {
  QUIMBEL_COMPONENT(Bowl, engine::Script)
 public:
  engine::Ref<::BowlCtrl> bowlCtrl;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> spiceContain;
  engine::Vector2 bowlStartPos;
  engine::Ref<engine::Button> bowlBtn;
  std::vector<engine::Ref<Spice>> listSpice;

  void Fields(engine::FieldVisitor& v) override;

  ::BowlCtrl* BowlCtrl() const { return bowlCtrl.Get(); }
  engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
  engine::Button* BowlBtn() const { return bowlBtn.Get(); }
};
