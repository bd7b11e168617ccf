// Scene dump: the live scene written in the scene file format (for tests and --dump-scene).
// References are absolute paths, so a dump loads back as a scene.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

nlohmann::json DumpScene();                           // {"roots": [node…]}
nlohmann::json DumpObject(const GameObject& object);  // one node with its children

}  // namespace engine
