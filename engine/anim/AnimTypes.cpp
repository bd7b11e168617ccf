// The animation asset kinds.
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/io/Resources.h"

namespace engine {

void RegisterAnimTypes() {
  Resources::RegisterDataType<SkeletonData>();
  Resources::RegisterDataType<AnimatorController>();
}

}  // namespace engine
