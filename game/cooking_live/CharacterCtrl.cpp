/*
 * Looks up the active model on each call, so results follow a change of model and should not be
 * kept. The getters return null without a selector or an active model.
 */
#include "game/cooking_live/CharacterCtrl.h"

#include "engine/core/GameObject.h"

engine::SkeletonGraphic* CharacterCtrl::Skeleton() const {
  const ModelInfo* model = _modelSelector ? _modelSelector->ActiveModel() : nullptr;
  return model ? model->Model.Get() : nullptr;
}

engine::RectTransform* CharacterCtrl::MPoint() const {
  const ModelInfo* model = _modelSelector ? _modelSelector->ActiveModel() : nullptr;
  return model ? model->MPoint.Get() : nullptr;
}

engine::RectTransform* CharacterCtrl::RectTransform() const {
  engine::SkeletonGraphic* graphic = Skeleton();
  return graphic ? graphic->transform().AsRectTransform() : nullptr;
}

// Unlike the getters, this and SetSkin need _modelSelector to be set; CharBaseState::Play ensures
// it by checking the animation first.
engine::TrackEntryPtr CharacterCtrl::PlayAnimByName(const std::string& animName, bool loop,
                                                    std::function<void()> callbackOnComplete) {
  return _modelSelector->PlayAnimByName(animName, loop, std::move(callbackOnComplete));
}

void CharacterCtrl::SetSkin(const std::string& skinName) { _modelSelector->SetSkin(skinName); }
