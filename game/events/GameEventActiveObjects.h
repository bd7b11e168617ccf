// GameEventActiveObjects: objects shown only in one look. Each entry maps an object to whether
// it belongs to the event look (true) or to the normal look (false).
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/IGameEventObject.h"

class GameEventActiveObjects : public engine::Script, public IGameEventObject {
  QUIMBEL_COMPONENT(GameEventActiveObjects, engine::Script)
 public:
  engine::OrderedMap<engine::Ref<engine::GameObject>, bool> _objects;

  void Fields(engine::FieldVisitor& v) override;
  // Shows each object whose flag equals active and hides the others.
  void SetActiveEvent(bool active) override;
};
