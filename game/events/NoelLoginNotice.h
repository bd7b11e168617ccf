// NoelLoginNotice: the badge on the Christmas login button; it goes away for the run once
// today's gift is claimed.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/NoelLoginPopup.h"

class NoelLoginNotice : public engine::Script {
  QUIMBEL_COMPONENT(NoelLoginNotice, engine::Script)

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<NoelLoginPopup> _noelLoginPopup;
};
