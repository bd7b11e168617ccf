/*
 * Turns a mode into the matching handle component, added to the given object and returned as its
 * base type, so callers need not know the concrete classes. The handle is not initialised here:
 * giving it a mission through Init is left to the caller. A new mode needs its own case.
 */
#include "game/progression/MissionHandleFactory.h"

#include <stdexcept>

#include "game/progression/DecorMissionHandle.h"
#include "game/progression/GachaMissionHandle.h"
#include "game/progression/MakeGelatoMissionHandle.h"
#include "game/progression/MakeJellyMissionHandle.h"
#include "game/progression/OtherMissionHandle.h"
#include "game/progression/PartimeJobMissionHandle.h"
#include "game/progression/SupermarketMissionHandle.h"

BaseMissionHandle* MissionHandleFactory::CreateMissionHandle(engine::GameObject& object, DirectMode mode) {
  switch (mode) {
    case DirectMode::MakeJelly: return object.AddComponent<MakeJellyMissionHandle>();
    case DirectMode::Supermarket: return object.AddComponent<SupermarketMissionHandle>();
    case DirectMode::PartimeJob: return object.AddComponent<PartimeJobMissionHandle>();
    case DirectMode::MakeGelato: return object.AddComponent<MakeGelatoMissionHandle>();
    case DirectMode::Gacha: return object.AddComponent<GachaMissionHandle>();
    case DirectMode::Decor: return object.AddComponent<DecorMissionHandle>();
    case DirectMode::Other: return object.AddComponent<OtherMissionHandle>();
  }
  // Reached when no case matches, such as an integer cast to DirectMode that names no mode.
  throw std::out_of_range("mode");
}
