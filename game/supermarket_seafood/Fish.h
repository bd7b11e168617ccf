// Fish: one pooled sea creature. Its FishSO is set at every spawn; the three ad badges are
// shown for the creatures whose data carries an ad.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FishSO.h"

class FishCtrl;

class Fish : public engine::Script {
  QUIMBEL_COMPONENT(Fish, engine::Script)
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  FishSO* fishSO = nullptr;
  engine::Ref<FishCtrl> fishCtrl;
  engine::Ref<engine::GameObject> kingCrabAds;
  engine::Ref<engine::GameObject> octopusAds;
  engine::Ref<engine::GameObject> lobsterAds;

  void Fields(engine::FieldVisitor& v) override;

  engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
  FishCtrl* GetFishCtrl() const { return fishCtrl.Get(); }
  // Whether the data's name is exactly that one ("kingcrab", "octopus", ...).
  bool Is(const char* name) const { return fishSO && fishSO->Name == name; }
};
