/*
 * Ties the machine's visibility to a remote switch: Awake activates or deactivates the whole
 * object to match it.
 */
#include "game/supermarket_seafood/BlindboxMachineCtrl.h"

#include "engine/core/GameObject.h"
#include "game/core/RemoteValue.h"

void BlindboxMachineCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_model", _model);
  v.Field("_playBtn", _playBtn);
  v.Field("_actInterval", _actInterval);
}

void BlindboxMachineCtrl::Awake() { gameObject().SetActive(RemoteValue::ENABLE_BLIND_BOX()); }
