// The animation asset kinds.
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/FloatingText.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/TypeRegistry.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/io/Resources.h"

namespace engine {

// Makes the animation kinds known to the engine: components are registered in TypeRegistry under a
// string name with Script's type index beside it, while the two data assets go to Resources by
// type alone, with no name given here.
void RegisterAnimTypes() {
  TypeRegistry::Register<SkeletonGraphic>("SkeletonGraphic", std::type_index(typeid(Script)));
  TypeRegistry::Register<Animator>("Animator", std::type_index(typeid(Script)));
  TypeRegistry::Register<ParticleSystem>("ParticleSystem", std::type_index(typeid(Script)));
  TypeRegistry::Register<FloatingText>("FloatingText", std::type_index(typeid(Script)));
  Resources::RegisterDataType<SkeletonData>();
  Resources::RegisterDataType<AnimatorController>();
}

}  // namespace engine
