// ScaleFade: an intro and an outro that scale the object and fade its canvas group, with
// parameters from ScaleFadeSO assets. The alpha tweens from its current value.
#pragma once

#include <functional>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/IIntro.h"
#include "game/ui/IOuttro.h"
#include "game/ui/ScaleFadeSO.h"

class ScaleFade : public engine::Script, public IIntro, public IOuttro {
  QUIMBEL_COMPONENT(ScaleFade, engine::Script)

 public:
  ScaleFadeSO* _scaleFadeIntro = nullptr;
  engine::Ease _introEase = engine::Ease::OutBack;
  ScaleFadeSO* _scaleFadeOuttro = nullptr;
  engine::Ease _outtroEase = engine::Ease::InBack;
  bool m_IgnoreTimeScale = false;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  void Fields(engine::FieldVisitor& v) override;

  void ShowIntro(std::function<void()> callbackOnComplete) override;
  void ShowOutro(std::function<void()> callbackOnComplete) override;
  float IntroDuration() const override { return _scaleFadeIntro ? _scaleFadeIntro->Duration : 0.0f; }
  float OuttroDuration() const override { return _scaleFadeOuttro ? _scaleFadeOuttro->Duration : 0.0f; }

 protected:
  virtual void LoadReferences();

 private:
  void Play(const ScaleFadeSO* data, engine::Ease ease, std::function<void()> callbackOnComplete);
};
