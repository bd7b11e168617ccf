// Registers the animation asset kinds with the resource layer: skeletons and animator
// controllers.
#pragma once

namespace engine {
void RegisterAnimTypes();
}
