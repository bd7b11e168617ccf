// FishingEvent: the fishing half of the seafood screen; StartSpawnAndBG switches it on.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

class FishingEvent : public engine::MonoBehaviour {
  QUIMBEL_COMPONENT(FishingEvent, engine::MonoBehaviour)
 public:
  void StartSpawnAndBG() { gameObject().SetActive(true); }
};
