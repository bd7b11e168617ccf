// Registers the UI toolkit's component types and the "rect" transform kind for scene files.
#pragma once

namespace engine {

void RegisterUiTypes();

}  // namespace engine
