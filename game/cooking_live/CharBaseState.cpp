/*
 * Gives the states their shared lookups: other states by name through the StateMachine, and
 * animations through the character's active model. Both owners are found among the parents in
 * Awake, so a state has to sit below them. The model is looked up on each call, so a change of
 * model takes effect at once.
 */
#include "game/cooking_live/CharBaseState.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cooking_live/StateMachine.h"

void CharBaseState::Fields(engine::FieldVisitor& v) {
  v.Field("_stateName", _stateName);
  v.Field("_nextStates", _nextStates);
}

void CharBaseState::Awake() {
  _character = GetComponentInParent<CharacterCtrl>(true);
  _stateMachine = GetComponentInParent<StateMachine>(true);
}

bool CharBaseState::Suitable(const char* name) const {
  // An unregistered name counts as unsuitable rather than as an error.
  CharBaseState* state = _stateMachine ? _stateMachine->GetState(name) : nullptr;
  return state && state->IsSuitable();
}

std::string CharBaseState::FirstSuitable(std::initializer_list<const char*> names) const {
  // The order of the names is the priority: later ones are not asked once one is suitable.
  for (const char* name : names)
    if (Suitable(name)) return name;
  return {};
}

bool CharBaseState::HasAnimation(const std::string& animName) const {
  engine::SkeletonGraphic* graphic = _character ? _character->Skeleton() : nullptr;
  if (!graphic) return false;
  // The skeleton may not be built yet, and without it every name would seem to be missing.
  if (!graphic->IsValid()) graphic->Initialize(false);
  return graphic->skeleton() && graphic->skeleton()->data().FindAnimation(animName);
}

std::vector<std::string> CharBaseState::AnimationNames() const {
  std::vector<std::string> names;
  engine::SkeletonGraphic* graphic = _character ? _character->Skeleton() : nullptr;
  if (!graphic) return names;
  if (!graphic->IsValid()) graphic->Initialize(false);
  if (!graphic->skeleton()) return names;
  for (const auto& animation : graphic->skeleton()->data().animations) names.push_back(animation.name);
  return names;
}

void CharBaseState::Play(const std::string& animName, bool loop, std::function<void()> onComplete) {
  if (!HasAnimation(animName)) {
    engine::Log::Warning("{} on '{}': the character has no animation '{}'", _stateName, gameObject().path(), animName);
    // Runs inside Play, so callers must set any waiting flag before calling.
    if (onComplete) onComplete();
    return;
  }
  // HasAnimation succeeds only with a character and an active model, so _character needs no
  // further test.
  _character->PlayAnimByName(animName, loop, std::move(onComplete));
}
