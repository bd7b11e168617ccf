// MoveFade: an intro and an outro that fade the object's canvas group and move its anchored
// position, with parameters from MoveFadeSO assets.
#pragma once

#include <functional>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/IIntro.h"
#include "game/ui/IOuttro.h"
#include "game/ui/MoveFadeSO.h"

class MoveFade : public engine::Script, public IIntro, public IOuttro {
  QUIMBEL_COMPONENT(MoveFade, engine::Script)

 public:
  MoveFadeSO* _moveFadeIntro = nullptr;
  engine::Ease _introEase = engine::Ease::OutBack;
  MoveFadeSO* _moveFadeOuttro = nullptr;
  engine::Ease _outtroEase = engine::Ease::InBack;
  bool m_IgnoreTimeScale = false;  // tweens and the completion run on unscaled time
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  void Fields(engine::FieldVisitor& v) override;

  void ShowIntro(std::function<void()> callbackOnComplete) override;
  void ShowOutro(std::function<void()> callbackOnComplete) override;
  float IntroDuration() const override { return _moveFadeIntro ? _moveFadeIntro->Duration : 0.0f; }
  float OuttroDuration() const override { return _moveFadeOuttro ? _moveFadeOuttro->Duration : 0.0f; }

 protected:
  virtual void LoadReferences();
  // Cancels the object's tweens, jumps to the start values and tweens to the end values; the
  // completion is a delayed call of its own that a later play does not cancel.
  virtual void Play(const MoveFadeSO* data, engine::Ease ease, std::function<void()> callbackOnComplete);
};
