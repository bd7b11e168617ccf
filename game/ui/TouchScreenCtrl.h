// TouchScreenCtrl: touch feedback — a particle effect and a sound where a touch (or the mouse)
// goes down. A caller that handles the current touch itself sets SkipThisTime to suppress it.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/media/AudioClip.h"

class TouchScreenCtrl : public engine::Script {
  QUIMBEL_COMPONENT(TouchScreenCtrl, engine::Script)
 public:
  engine::AudioClip* _audio = nullptr;
  engine::Prefab* _effectPrefab = nullptr;  // removes itself once played
  bool isMobilePlatform = false;
  bool SkipThisTime = false;

  void Fields(engine::FieldVisitor& v) override;
  // A new effect at position and the sound; touchPosition is not used.
  virtual void ShowEffect(engine::Vector3 position, engine::Vector3 touchPosition);

 protected:
  void Start() override;
  void Update() override;

 private:
  static engine::Routine AtEndOfFrame(TouchScreenCtrl* self, bool touch);
  static engine::Vector3 ScreenToWorld(engine::Vector3 screen);
};
