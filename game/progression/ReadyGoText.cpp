/*
 * Shows two sprites in turn on one image from a single coroutine, which then hides the object and
 * calls back.
 */
#include "game/progression/ReadyGoText.h"

#include "engine/core/GameObject.h"

void ReadyGoText::Fields(engine::FieldVisitor& v) {
  v.Field("imageText", imageText);
  v.Field("ready", ready);
  v.Field("go", go);
}

void ReadyGoText::Show(engine::Sprite* sprite) {
  if (!imageText) return;
  imageText->SetSprite(sprite);
  imageText->SetNativeSize();
}

void ReadyGoText::Action(std::function<void()> onGo) {
  Show(ready);
  // Activation comes before StartCoroutine because a routine ends when its object is inactive.
  gameObject().SetActive(true);
  // Stopping the earlier run also drops its callback, so after two quick calls only the second
  // onGo fires.
  if (routine_.IsRunning()) StopCoroutine(routine_);
  routine_ = StartCoroutine(Run(this, std::move(onGo)));
}

engine::Routine ReadyGoText::Run(ReadyGoText* self, std::function<void()> onGo) {
  co_await engine::WaitForSeconds{1.0f};
  self->Show(self->go);
  co_await engine::WaitForSeconds{1.5f};
  // Deactivating ends this routine, so the callback is taken out first.
  std::function<void()> go = std::move(onGo);
  self->gameObject().SetActive(false);
  if (go) go();
}
