/*
 * Switches the decor shop's tabs. A click lights this tab, locks its button and gives the list
 * controller the tab's type with a callback that undoes that look.
 */
#include "game/progression/ButtonTypeDecor.h"

#include "engine/core/GameObject.h"
#include "game/progression/ItemDecorManager.h"

void ButtonTypeDecor::Fields(engine::FieldVisitor& v) {
  v.Field("type", type);
  v.Field("controller", controller);
  v.Field("button", button);
  v.Field("active", active);
}

void ButtonTypeDecor::Awake() {
  engine::BindClick(button, this, &ButtonTypeDecor::OnClick);
  // The skin tab selects itself, so the list starts with a category.
  if (type == TypeItemDecor::skin) OnClick();
}

void ButtonTypeDecor::OnClick() {
  // The callback can run after this click, so it checks the tab through a Ref.
  engine::Ref<ButtonTypeDecor> self(this);
  auto deselect = [self] {
    if (!self) return;
    if (self->active) self->active->gameObject().SetActive(false);
    if (self->button) self->button->SetInteractable(true);
  };
  // The same tab selected again keeps its look: its own deselect runs first.
  if (controller && controller->onClickOtherType && Selected()) {
    controller->onClickOtherType = nullptr;
    deselect();
  }
  if (active) active->gameObject().SetActive(true);
  if (button) button->SetInteractable(false);
  ItemDecorManager::ResetPreview().Invoke(true);
  if (controller) controller->Init(type, deselect);
}
