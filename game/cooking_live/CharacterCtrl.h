// CharacterCtrl: the animated character; forwards playback and skins to its ModelSelector.
#pragma once

#include <functional>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/ModelSelector.h"

class CharacterCtrl : public engine::Script {
  QUIMBEL_COMPONENT(CharacterCtrl, engine::Script)
 public:
  engine::Ref<ModelSelector> _modelSelector;

  void Fields(engine::FieldVisitor& v) override { v.Field("_modelSelector", _modelSelector); }

  ModelSelector* Selector() const { return _modelSelector.Get(); }
  engine::SkeletonGraphic* Skeleton() const;     // the active model's graphic
  engine::RectTransform* MPoint() const;         // the active model's mouth point
  engine::RectTransform* RectTransform() const;  // the active model's graphic's rectangle
  engine::TrackEntryPtr PlayAnimByName(const std::string& animName, bool loop,
                                       std::function<void()> callbackOnComplete = nullptr);
  void SetSkin(const std::string& skinName);
};
