// SpiceCtrl: a thrown spice. It flies from the bowl along its direction, faster and faster,
// until it has covered the distance to its end point; then it lands on the stove's side and
// settles at its destination, bobbing.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/supermarket_seafood/Spice.h"

class SpiceCtrl : public engine::Script {
  QUIMBEL_COMPONENT(SpiceCtrl, engine::Script)
 public:
  engine::Ref<::Spice> spice;
  float gravity = 2000;
  float angleDegrees = 35;
  engine::Vector3 rotateDes;
  engine::Vector2 endPoint;

  void Fields(engine::FieldVisitor& v) override;

  bool IsFlying() const { return isFlying; }
  engine::Vector2 Direction() const { return direction; }
  void ResetSpice();
  void StartFly();
  void MoveToDestination();
  void FloatEffect();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Land();
  float velocity = 0;
  bool isFlying = false;
  engine::Vector2 direction;
  engine::Vector2 startPosition;
};
