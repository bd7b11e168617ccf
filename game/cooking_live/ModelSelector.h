// ModelSelector: a character drawn by one of several skeletal models, one per block of
// _amountSkinPerModel skin numbers ("skin_205" belongs to model 2); plays animations and sets
// skins on the active model.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

// One character model and its mouth point.
struct ModelInfo {
  engine::Ref<engine::SkeletonGraphic> Model;
  engine::Ref<engine::RectTransform> MPoint;
  void Fields(engine::FieldVisitor& v) {
    v.Field("Model", Model);
    v.Field("MPoint", MPoint);
  }
};

class ModelSelector : public engine::Script {
  QUIMBEL_COMPONENT(ModelSelector, engine::Script)
 public:
  int _amountSkinPerModel = 100;
  std::vector<ModelInfo> _models;

  void Fields(engine::FieldVisitor& v) override;

  // The chosen model, else the first of the list; null with an empty list.
  const ModelInfo* ActiveModel() const;
  // Sets the animation on track 0 of the active model; the callback, given with a non-looping
  // animation, runs once it has played through. Throws for a name the skeleton lacks.
  engine::TrackEntryPtr PlayAnimByName(const std::string& animName, bool loop,
                                       std::function<void()> callbackOnComplete = nullptr);
  // Makes the skin's model the active one (the only one shown) and gives it exactly that skin;
  // warns "Skin <name> not found in Model" and changes nothing when no model holds it.
  virtual void SetSkin(const std::string& skinName);
  // The model of a "word_N" skin name; false for other names and, with a warning, for an index
  // outside the list. On success every model's object is active exactly when it is that model.
  virtual bool TryGetModel(const std::string& skinName, const ModelInfo*& modelInfo);

 private:
  int active_ = -1;
};
