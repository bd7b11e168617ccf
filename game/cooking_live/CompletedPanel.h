// CompletedPanel: the short screen between cooking and the live stream in every cooking mode:
// the finished dish glides to the centre with a sound, the screen fades in and logs the mode's
// completed step, and after a delay the live stream opens.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "game/cooking_live/DecorCtrl.h"
#include "game/core/GamePlayMode.h"
#include "game/ui/AlphaTweenAnim.h"
#include "game/ui/IPanel.h"

class CompletedPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(CompletedPanel, engine::Script)
 public:
  static constexpr float kGlideSeconds = 0.5f;

  engine::Ref<engine::Button> _makeBtn;  // not used by the logic
  float _delay = 2.0f;                   // seconds from the dish's arrival to the live stream
  engine::Ref<DecorCtrl> _jellyCtrl;     // not used by the logic
  const engine::AudioClip* _completeSound = nullptr;
  engine::Ref<engine::Transform> _itemAttachment;
  engine::Ref<AlphaTweenAnim> _anim;  // the fade-in; its duration also times the intro and outro

  void Fields(engine::FieldVisitor& v) override;

  // Places the dish copy (the previous one removed) and schedules the live stream of the mode.
  void ShowCompletedPanel(engine::GameObject* item, GamePlayMode mode);
  // Activates the screen, logs the mode's completed step, then onComplete after the fade.
  void ShowIntro(std::function<void()> onComplete) override;
  // After the fade's duration onComplete, then the screen is deactivated.
  void ShowOuttro(std::function<void()> onComplete) override;
  virtual void NextMode(GamePlayMode mode);  // the live stream of the mode

  engine::GameObject* Item() const { return item_.Get(); }
  GamePlayMode Mode() const { return mode_; }

 private:
  float FadeDuration() const;
  static void LogCompletedStep(GamePlayMode mode);

  engine::Ref<engine::GameObject> item_;
  GamePlayMode mode_ = GamePlayMode::Jelly;
};
