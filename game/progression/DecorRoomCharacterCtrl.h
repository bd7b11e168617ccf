// DecorRoomCharacterCtrl: the character who walks through the decoration room's doors and
// stands at the screen's standing point. Tapped while idle it plays one of its interaction
// animations; it fades out and in through its canvas group and skeletons.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/cooking_live/CharacterCtrl.h"
#include "game/ui/CanvasSkeletonFade.h"

class SmoothFollow;

namespace DecorRoomMode {

class DecorRoomCharacterCtrl : public CharacterCtrl {
  QUIMBEL_COMPONENT(DecorRoomCharacterCtrl, CharacterCtrl)
 public:
  engine::Ref<::SmoothFollow> _smoothFollow;
  std::string _walk = "walk";
  std::string _idle = "idle";
  std::string _surprise = "surprise";
  std::vector<std::string> _interactAnims;
  float _appearTime = 0.5f;
  engine::Ref<engine::Button> _btn;

  void Fields(engine::FieldVisitor& v) override;

  ::SmoothFollow* SmoothFollow() const { return _smoothFollow.Get(); }
  CanvasSkeletonFade* Fade();
  float OriginalScale() const { return originalScale_; }
  const std::string& CurState() const { return _curState; }

  void Walk();
  void Idle();
  void Surprise();
  void Hide();    // fade out, then inactive
  void Appear();  // active, then fade in
  void LookAtLeft();
  void LookAtRight();
  void LockFollow();
  void UnlockFollow();
  bool IsFollowing() const;
  void OnPressCharBtn();

 protected:
  void Awake() override;

 private:
  void PlayLoop(const std::string& name);
  void FadeTo(float alpha, bool deactivateAtEnd);

  std::string _curState;
  engine::Ref<CanvasSkeletonFade> _canvasSkeleton;
  engine::Tween fade_;
  float originalScale_ = 1.0f;
};

}  // namespace DecorRoomMode
