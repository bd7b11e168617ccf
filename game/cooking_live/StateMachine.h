// StateMachine: the eating character's reactions, one named CharBaseState at a time. Every frame
// the current state's Execute names the state to be in; a change exits the old state and enters
// the new one. It hears "TouchItem" (an item is held) and "OnDropItem" (let go) while enabled.
#pragma once

#include <any>
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/CharacterCtrl.h"
#include "game/cooking_live/ItemMukbang.h"

class CharBaseState;

class StateMachine : public engine::Script {
  QUIMBEL_COMPONENT(StateMachine, engine::Script)
 public:
  static constexpr const char* IdleState = "idle";
  static constexpr const char* BeforeEatState = "before-eat";
  static constexpr const char* EatingState = "eating";
  static constexpr const char* AfterEatState = "after-eat";
  static constexpr const char* SelfieState = "selfie";
  static constexpr const char* ThoughtState = "thought";
  static constexpr const char* StunState = "stun";
  static constexpr const char* SurpriseState = "surprise";
  static constexpr const char* Hungry = "hungry";
  static constexpr const char* Hungry1 = "hungry1";

  float _distanceBeforeEat = 0;  // screen pixels from the mouth: the character gets ready
  float _distanceEating = 0;     // screen pixels from the mouth: it bites

  void Fields(engine::FieldVisitor& v) override;

  float DistanceBeforeEat() const { return _distanceBeforeEat; }
  float DistanceEating() const { return _distanceEating; }
  const std::string& CurrentState() const { return _currentState; }
  bool IsSelectItem() const { return _isSelectItem; }
  ItemMukbang* MukbangItem() const { return _mukbangItem.Get(); }
  void SetMukbangItem(ItemMukbang* item) { _mukbangItem = item; }
  CharacterCtrl* Character() const { return _character.Get(); }

  CharBaseState* GetState(const std::string& name) const;
  // x/y distance between the held item's tool and the mouth point; the largest float without
  // an item, a tool or a mouth point.
  float Distance() const;

  void OnSelectItem(const std::any& data);
  void OnDropItem(const std::any& data);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Enter(const std::string& name);
  std::string _currentState;
  engine::OrderedMap<std::string, engine::Ref<CharBaseState>> _states;
  bool _isSelectItem = false;
  engine::Ref<ItemMukbang> _mukbangItem;
  engine::Ref<CharacterCtrl> _character;
};
