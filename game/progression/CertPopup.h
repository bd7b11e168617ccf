// CertPopup: a pet's certificate: its idle animation, the guardian (the player's name), the
// adoption date (d.M.yyyy, UTC) and an editable name. The first certificate of a newly adopted
// pet writes the adoption date and stamps the seal on 1 s after opening; confirming saves the
// name (any text, the empty one included) and makes the pet the equipped one.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/progression/ItemDecorData.h"
#include "game/ui/Popup.h"

class CertPopup : public Popup {
  QUIMBEL_COMPONENT(CertPopup, Popup)
 public:
  engine::Ref<engine::SkeletonGraphic> skeletonPet;
  engine::Ref<engine::InputField> textNamePet;
  engine::Ref<engine::Text> textDate;
  engine::Ref<engine::Text> textGuardian;
  engine::Ref<engine::Button> buttonConfirm;
  engine::Ref<engine::Image> _stamp;
  engine::Ref<engine::Image> seal;
  engine::Vector3 _stampOffset{0, 160, 0};
  float _timeMove = 0.3f;
  float _timeDelay = 0.3f;
  engine::Ease _introEase = engine::Ease::InQuad;
  engine::Ease _outtroEase = engine::Ease::OutQuad;
  engine::AudioClip* _tickSound = nullptr;
  ItemDecorData data;

  void Fields(engine::FieldVisitor& v) override;

  // Shows the certificate by activating it (no intro); firstCert for a newly adopted pet.
  void ActivePopup(const ItemDecorData& pet, bool firstCert);
  void Confirm();
  bool Stamping() const { return delayed_.IsRunning() || sequence_.IsActive(); }

 protected:
  void Awake() override;

 private:
  static engine::Routine StampLater(CertPopup* self);
  void PlayStamp();
  engine::RoutineHandle delayed_;
  engine::Sequence sequence_;
};
