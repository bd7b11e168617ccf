// FanCtrl: the cooling fan. It reads touch 0 once per frame: a touch anywhere picks the fan up
// (it keeps its distance to the finger), spins the wing up, blows cold air and counts the held
// time; lifting (or a cancelled touch) spins it down. The fan never leaves the safe area.
#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class FanCtrl : public engine::Script {
  QUIMBEL_COMPONENT(FanCtrl, engine::Script)
 public:
  engine::Ref<engine::Image> _fanWing;
  float _fanSpeed = 720;  // degrees per second at full power
  float _accelerationTime = 0.5f;
  engine::Ref<engine::ParticleSystem> _freezeEffect;
  const engine::AudioClip* _playSound = nullptr;
  engine::Ref<engine::GameObject> _tutorialObject;
  bool BlockControl = true;  // touches are ignored while set

  void Fields(engine::FieldVisitor& v) override;

  float TimeFanMoved() const { return timeFanMoved_; }  // seconds held since the fan was enabled
  float CurSpeed() const { return _curSpeed; }
  bool Held() const { return _calTimeMove; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Hold();
  void Release();
  void SpinTo(float speed);
  void MoveToFinger();
  static engine::Vector3 GetTouchPosition();
  engine::Vector3 GetPosition(engine::Vector3 wanted) const;  // clamped to the safe area

  float _curSpeed = 0;
  engine::Vector3 _offset;
  bool _calTimeMove = false;
  float timeFanMoved_ = 0;
  engine::Tween spin_;
};
