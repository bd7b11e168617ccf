// MoveFadeElement: an intro and an outro that move the object's direct children one after
// another, each starting a fraction (_transTime) of the duration after the previous one.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IIntro.h"
#include "game/ui/IOuttro.h"
#include "game/ui/MoveFadeSO.h"

class MoveFadeElement : public engine::Script, public IIntro, public IOuttro {
  QUIMBEL_COMPONENT(MoveFadeElement, engine::Script)

 public:
  struct Element {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
  };

  MoveFadeSO* _moveFadeIntro = nullptr;
  engine::Ease _introEase = engine::Ease::OutBack;
  MoveFadeSO* _moveFadeOuttro = nullptr;
  engine::Ease _outtroEase = engine::Ease::InBack;
  bool m_IgnoreTimeScale = false;  // the tweens and the completion; the stagger stays scaled
  float _transTime = 0.0f;         // the stagger as a fraction of the duration
  std::vector<Element> _children;  // direct children at the first play
  engine::RoutineHandle _coroutine;
  bool _isLoaded = false;

  void Fields(engine::FieldVisitor& v) override;

  void ShowIntro(std::function<void()> callbackOnComplete) override;
  void ShowOutro(std::function<void()> callbackOnComplete) override;
  float IntroDuration() const override { return _moveFadeIntro ? _moveFadeIntro->Duration : 0.0f; }
  float OuttroDuration() const override { return _moveFadeOuttro ? _moveFadeOuttro->Duration : 0.0f; }
  void Intro() { ShowIntro(nullptr); }  // for events bound in the editor
  void Outro() { ShowOutro(nullptr); }

 protected:
  virtual void LoadReferences();

 private:
  void Play(const MoveFadeSO* data, engine::Ease ease, std::function<void()> callbackOnComplete);
  static engine::Routine Animate(MoveFadeElement* self, const MoveFadeSO* data, engine::Ease ease,
                                 std::function<void()> callbackOnComplete);
};
