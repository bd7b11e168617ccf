// CustomerJobParttime: the part-time job's customer. Customers come from a bag that lasts the
// run (each shown once before any again); a new one walks in from the right on the fixed steps
// with a wobble, while the one served slides out to the left as a copy.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/media/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class CustomerJobParttime : public engine::Script {
  QUIMBEL_COMPONENT(CustomerJobParttime, engine::Script)
 public:
  enum class StateCustomer { happy = 0, normal = 1, sad = 2 };
  static constexpr float kOffstage = 1000.0f;  // how far right a customer starts, and left one leaves

  engine::Ref<engine::Image> imageCustomer;
  std::vector<engine::Sprite*> spriteCustomers;  // customer * 3 + mood
  int currentIndexCustomer = 0;
  int _numCustomerState = 3;
  engine::Vector2 rootPos;  // where the customer stands, from its place at creation
  float speedMove = 50.0f;  // units per fixed step
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Image> customerClone;
  engine::AnimationCurve animationCurve;  // wobble in degrees by game time

  void Fields(engine::FieldVisitor& v) override;

  static std::vector<int>& listIndex();  // customers not yet shown this run
  int CountCustomer() const;
  engine::Sprite* GetSpriteCustomer(int customer) const;  // the happy picture

  // The next customer from the bag. With leaving, the customer served first slides out; unless
  // last, the new one walks in and onArrived runs on arrival, else it stays out of sight.
  void ChangeCustomer(std::function<void()> onArrived, bool last, bool leaving);
  void SetState(StateCustomer state);
  bool WalkingIn() const { return walkingIn_; }

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  engine::RectTransform* Rect() const;
  void Wobble(engine::Transform& t) const;
  bool walkingIn_ = false;
  bool leaving_ = false;
  std::function<void()> onArrived_;
};
