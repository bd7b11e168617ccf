/*
 * Connects a button on the same object to the virtual OnPressBtn, so a subclass reacts to the
 * press by overriding that method.
 */
#include "game/cooking_live/SkeletonInteractCtrl.h"

#include "engine/ui/Button.h"

void SkeletonInteractCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_Anims", _Anims);
  v.Field("_Idle", _Idle);
  v.Field("_Skeleton", _Skeleton);
  v.Field("_LastAnim", _LastAnim);
}

void SkeletonInteractCtrl::Awake() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.Add(this, [this] { OnPressBtn(); });
}
