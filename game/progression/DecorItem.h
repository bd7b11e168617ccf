// DecorItem: a home view of one decor category (the character's skin, the pet, the background,
// the table, the decoration); it shows the equipped item and follows every equip at once. A
// preview shows an item without equipping it until the preview is reset.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/cooking_live/ModelSelector.h"
#include "game/core/TypeItemDecor.h"
#include "game/progression/ItemDecorData.h"

class DecorItem : public engine::Script {
  QUIMBEL_COMPONENT(DecorItem, engine::Script)
 public:
  TypeItemDecor type = TypeItemDecor::bg;
  engine::Ref<engine::SkeletonGraphic> skeleton;
  engine::Ref<ModelSelector> modelSelector;
  engine::Ref<engine::Image> image;
  bool canPreview = false;
  bool inPreview = false;

  void Fields(engine::FieldVisitor& v) override { v.Field("type", type); }

  void ChangeSkin();  // shows the equipped item of its category

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Preview(const ItemDecorData& data);
};
