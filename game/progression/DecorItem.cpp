/*
 * Keeps one home view in step with ItemDecorManager's events. An equip of the view's own type
 * redraws it through ChangeSkin. A preview takes two events: the first names a type and arms the
 * matching view through canPreview, the second carries the item data, which only an armed view
 * draws. inPreview then marks the view as one that a reset must return to the equipped item.
 */
#include "game/progression/DecorItem.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "game/progression/ItemDecorManager.h"

void DecorItem::Awake() {
  skeleton = GetComponent<engine::SkeletonGraphic>();
  modelSelector = GetComponent<ModelSelector>();
  image = GetComponent<engine::Image>();
  // Without a component to draw with, the object subscribes to nothing.
  if (!skeleton && !modelSelector && !image) return;
  engine::Ref<DecorItem> self(this);
  ItemDecorManager::EquipOtherItem().Add(this, [self](TypeItemDecor equipped) {
    if (self && equipped == self->type) self->ChangeSkin();
  });
  ItemDecorManager::PreviewItemDecor().Add(this, [self](TypeItemDecor previewed) {
    if (self && previewed == self->type) self->canPreview = true;
  });
  ItemDecorManager::ResetPreview().Add(this, [self](bool) {
    if (!self || !self->inPreview) return;
    self->ChangeSkin();
    self->canPreview = self->inPreview = false;
  });
  // This handler does not compare types; canPreview alone keeps views of other categories from
  // drawing the item.
  ItemDecorManager::DataPreviewItemDecor().Add(this, [self](const ItemDecorData& data) {
    if (self && self->canPreview) self->Preview(data);
  });
}

void DecorItem::Start() { ChangeSkin(); }

void DecorItem::Preview(const ItemDecorData& data) {
  // Disarms the view, so each preview must name its type again before its data is accepted.
  canPreview = false;
  switch (type) {
    case TypeItemDecor::pet:
      if (skeleton && skeleton->animationState())
        skeleton->animationState()->SetAnimation(0, "idle-" + data.name, true);
      break;
    case TypeItemDecor::skin:
      // The model's skin name is built from the id: id 4 selects "skin_4".
      if (modelSelector) modelSelector->SetSkin("skin_" + std::to_string(data.id));
      break;
    default:
      if (image) {
        image->SetSprite(data.sprite);
        image->SetNativeSize();
      }
  }
  inPreview = true;
}

void DecorItem::ChangeSkin() {
  ItemDecorManager* catalogue = ItemDecorManager::Instance();
  if (!catalogue) return;
  switch (type) {
    case TypeItemDecor::pet: {
      const int id = ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::pet);
      // An id of -1 means no pet is equipped. Zero scale hides the view while its object stays
      // active.
      if (id == -1) {
        transform().SetLocalScale({0, 0, 0});
        return;
      }
      // Undoes the zero scale left by an earlier call without a pet.
      transform().SetLocalScale({1, 1, 1});
      const std::string name = catalogue->GetDataNamePet();
      if (skeleton && skeleton->animationState() && !name.empty())
        skeleton->animationState()->SetAnimation(0, "idle-" + name, true);
      break;
    }
    case TypeItemDecor::skin:
      if (modelSelector)
        modelSelector->SetSkin("skin_" + std::to_string(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin)));
      break;
    default:
      if (image) image->SetSprite(catalogue->GetSpriteCurrent(type));
  }
}
