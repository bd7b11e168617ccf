/*
 * Holds the finished dish on screen for a moment, then opens the live stream. ShowCompletedPanel
 * takes the dish and starts the timer, while ShowIntro and ShowOuttro only time the fade and run
 * callbacks; neither path calls the other. The mode passed in decides which stream opens, but the
 * tracking events go by DataCache::GameMode().
 */
#include "game/cooking_live/CompletedPanel.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/JellyStepLog.h"
#include "game/core/AudioManager.h"
#include "game/core/DataCache.h"
#include "game/ui/UIManager.h"

void CompletedPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_makeBtn", _makeBtn);
  v.Field("_delay", _delay);
  v.Field("_jellyCtrl", _jellyCtrl);
  v.Field("_completeSound", _completeSound);
  v.Field("_itemAttachment", _itemAttachment);
  v.Field("_anim", _anim);
}

// Without a fade the intro and outro callbacks are scheduled with a delay of zero.
float CompletedPanel::FadeDuration() const { return _anim ? _anim->Duration() : 0.0f; }

void CompletedPanel::ShowCompletedPanel(engine::GameObject* item, GamePlayMode mode) {
  gameObject().SetActive(true);
  item_ = item;
  mode_ = mode;
  engine::Transform* attachment = _itemAttachment ? _itemAttachment.Get() : &transform();
  // Collected first, because DestroyImmediate changes the child list while it would be walked. The
  // new dish is spared in case it already hangs here.
  std::vector<engine::GameObject*> previous;
  for (int i = 0; i < attachment->childCount(); ++i) previous.push_back(&attachment->GetChild(i)->gameObject());
  for (engine::GameObject* old : previous)
    if (old != item) engine::DestroyImmediate(old);
  if (item) {
    // Keeping the world position lets the glide start where the dish stood on the cooking screen;
    // otherwise it would jump.
    item->transform().SetParent(attachment, true);
    item->SetActive(true);
    engine::Tweens::LocalMove(item->transform(), {0, 0, 0}, kGlideSeconds);
  } else {
    engine::Log::Error("CompletedPanel: no dish was handed over");
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(_completeSound);
  engine::Ref<CompletedPanel> self(this);
  // Counted from this call, not from the end of the glide: with the default 2 s and a 0.5 s glide
  // the dish rests for about 1.5 s. It also runs when no dish was given, so the player still
  // reaches the stream.
  engine::Tweens::DelayedCall(_delay, [self, mode] {
    if (!self) return;
    if (DataCache::GameMode() == GamePlayMode::Hamburger)
      FirebaseTrackingEvent::LogEvent2Param("make_hamburger", "hamburger_level",
                                            std::to_string(GameTrackingEvent::MakeHamburger::MAKE_HAMBURGER_LEVEL()),
                                            "hamburger_step", "hamburger_done_step_11");
    self->NextMode(mode);
  });
}

// Jelly has its own log helper, the other two send the event directly, and any further mode logs
// nothing.
void CompletedPanel::LogCompletedStep(GamePlayMode mode) {
  switch (mode) {
    case GamePlayMode::Jelly: JellyStepLog::Track(GameTrackingEvent::MakeJelly::SHOW_COMPLETE_PANEL); break;
    case GamePlayMode::Gelato:
      FirebaseTrackingEvent::LogEvent2Param("icecream_track", "icecream_level",
                                            std::to_string(GameTrackingEvent::MakeGelato::MAKE_GELATO_LEVEL()),
                                            "icecream_step", GameTrackingEvent::MakeGelato::SHOW_COMPLETE_PANEL);
      break;
    case GamePlayMode::Hamburger:
      FirebaseTrackingEvent::LogEvent2Param("make_hamburger", "hamburger_level",
                                            std::to_string(GameTrackingEvent::MakeHamburger::MAKE_HAMBURGER_LEVEL()),
                                            "hamburger_step", "gelato_done_step_10");
      break;
    default: break;
  }
}

void CompletedPanel::ShowIntro(std::function<void()> onComplete) {
  gameObject().SetActive(true);
  LogCompletedStep(DataCache::GameMode());
  engine::Tweens::DelayedCall(
      FadeDuration(),
      [cb = std::move(onComplete)] {
        if (cb) cb();
      },
      &gameObject());
}

void CompletedPanel::ShowOuttro(std::function<void()> onComplete) {
  engine::Ref<CompletedPanel> self(this);
  engine::Tweens::DelayedCall(FadeDuration(), [self, cb = std::move(onComplete)] {
    // Runs even if the panel was destroyed during the fade, so the caller's flow goes on. It comes
    // before the deactivation, so a callback that shows this panel again would see it hidden right
    // after.
    if (cb) cb();
    if (self) self->gameObject().SetActive(false);
  });
}

void CompletedPanel::NextMode(GamePlayMode mode) {
  if (UIManager* ui = UIManager::Instance()) ui->ShowGamePlayLivePanel(mode);
}
