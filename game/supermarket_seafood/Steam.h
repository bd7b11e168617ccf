// Steam: two puffs over the pot that take turns rising and sinking every moveInterval.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

class Steam : public engine::Script {
  QUIMBEL_COMPONENT(Steam, engine::Script)
 public:
  engine::Ref<engine::RectTransform> steamA;
  engine::Ref<engine::RectTransform> steamB;
  float moveDistance = 50;
  float moveInterval = 1;

  void Fields(engine::FieldVisitor& v) override;

  void StartSteam();  // starts the alternating routine
  engine::Routine SteamAlternatingLoop();

 protected:
  void Awake() override;

 private:
  static engine::Routine Alternate(engine::Ref<Steam> self);
  void Place(float signA);  // A at base + signA * distance, B the other way
  engine::Vector2 basePosA;
  engine::Vector2 basePosB;
};
