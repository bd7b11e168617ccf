/*
 * Entering swaps the mold skeleton for the tappable mold top and places the jelly; taps count down
 * from _numTap, and the last one calls Release. Two tweens then run side by side: the jelly falls
 * and lands with a sound and a vibration, while the mold top fades. The fade's completion ends the
 * step, so _delayToNext is the time left after the landing.
 */
#include "game/cooking_live/PourStep.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/JellyStepLog.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/MakeJellyUtils.h"
#include "game/core/AudioManager.h"
#include "game/core/SpineUtils.h"
#include "game/ui/SpringCtrl.h"

void PourStep::Fields(engine::FieldVisitor& v) {
  v.Field("_timePour", _timePour);
  v.Field("_delayToNext", _delayToNext);
  v.Field("_jellyPos", _jellyPos);
  v.Field("_pourSound", _pourSound);
  v.Field("_numTap", _numTap);
}

void PourStep::EnterStep(std::function<void()> callOnDone) {
  BaseMakeJellyStep::EnterStep(std::move(callOnDone));
  _countTap = _numTap;
  const DecorItemSO* mold = nullptr;
  const DecorItemSO* color = nullptr;
  if (!DishParts(mold, color)) return;
  MakeJellyPanel* panel = Panel();
  if (auto* skeleton = panel->MoldSelection()) skeleton->gameObject().SetActive(false);
  engine::Button* top = panel->MoldTop();
  top->gameObject().SetActive(true);
  panel->Jelly()->gameObject().SetActive(true);
  if (engine::SkeletonGraphic* skeleton = panel->MoldTopSkeleton(); skeleton && skeleton->IsValid()) {
    // The mold top wears the mold and jelly skins together until Release sets the mold skin alone,
    // so the jelly seems to leave it.
    SpineUtils::SetSkins(skeleton, {MakeJellyUtils::MoldSkin(*mold), MakeJellyUtils::JellySkin(*mold, *color)});
    // The fade in Release ends with alpha at 0, so a later entry has to make the skeleton opaque
    // again.
    skeleton->skeleton()->color.a = 1;
  }
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&panel->Jelly()->transform()))
    rect->SetAnchoredPosition(_jellyPos);
  top->onClick.Remove(tapToken_);
  tapToken_ = top->onClick.Add(this, [this] { OnTap(); });
}

void PourStep::OnTap() {
  _countTap -= 1;
  // With _numTap at 3 the count goes 2, 1, 0, and the third tap releases the jelly.
  if (_countTap > 0) return;
  const DecorItemSO* mold = Panel()->FirstItem(DecorType::Mold);
  if (mold) Release(*mold);
}

void PourStep::Release(const DecorItemSO& mold) {
  MakeJellyPanel* panel = Panel();
  engine::SkeletonGraphic* skeleton = panel->MoldTopSkeleton();
  if (skeleton && skeleton->IsValid()) SpineUtils::SetSkins(skeleton, {MakeJellyUtils::MoldSkin(mold)});
  // The count is already at zero or below here, so any further tap would start a second release if
  // the handler stayed.
  panel->MoldTop()->onClick.Remove(tapToken_);
  tapToken_ = 0;
  DecorCtrl* dish = panel->Jelly();
  dish->SetDecorItems(panel->DecorItems());

  engine::Image* jelly = dish->MukbangItemIcon();
  auto* rect = jelly ? dynamic_cast<engine::RectTransform*>(&jelly->transform()) : nullptr;
  const engine::GameObject* target = &gameObject();
  if (rect) {
    // The icon's present height is where the fall must end: with y0 at 20, the jelly starts at 20
    // + 150 = 170 and comes down to 20.
    const float y0 = rect->anchoredPosition().y;
    if (auto* group = jelly->GetComponent<engine::CanvasGroup>()) {
      group->SetAlpha(0);
      engine::UiTweens::Alpha(*group, 1, _timePour).SetTarget(target);
    }
    engine::Ref<engine::RectTransform> jellyRect(rect);
    engine::Ref<engine::Image> jellyImage(jelly);
    const engine::AudioClip* sound = _pourSound;
    // InQuint starts slowly and ends fast, which makes the motion look like a fall; the spring,
    // sound and vibration wait for its end. The x position is set to 0 throughout.
    engine::Tweens::Value(y0 + kDropHeight, y0, _timePour,
                          [jellyRect](float y) {
                            if (jellyRect) jellyRect->SetAnchoredPosition({0, y});
                          })
        .SetEase(engine::Ease::InQuint)
        .SetTarget(target)
        .OnComplete([jellyImage, sound] {
          if (jellyImage)
            if (auto* spring = jellyImage->GetComponent<SpringCtrl>()) spring->PlaySpring();
          if (AudioManager* audio = AudioManager::Instance()) {
            audio->PlaySoundEffect(sound);
            audio->Vibration(VEK::ImpactFeedbackStyle::Rigid);
          }
        });
  }
  // The colour is read once, so the fade changes only alpha and keeps the skeleton's tint.
  engine::Color start = skeleton && skeleton->IsValid() ? skeleton->skeleton()->color : engine::Color::white();
  engine::Ref<engine::SkeletonGraphic> fading(skeleton);
  engine::Ref<PourStep> self(this);
  // With the default times the fade lasts 0.6 + 0.5 = 1.1 seconds, so the step ends half a second
  // after the landing. It runs even without a jelly icon or a valid skeleton, because ExitStep
  // hangs on its completion.
  engine::Tweens::Value(1.0f, 0.0f, _timePour + _delayToNext,
                        [fading, start](float a) {
                          if (fading && fading->IsValid()) fading->skeleton()->color = {start.r, start.g, start.b, a};
                        })
      .SetTarget(target)
      .OnComplete([self] {
        if (self) self->ExitStep();
      });
}

void PourStep::ExitStep() {
  JellyStepLog::Log(GameTrackingEvent::MakeJelly::DONE_FALL_JELLY);
  if (MakeJellyPanel* panel = Panel()) panel->MoldTop()->gameObject().SetActive(false);
  OnDoneStep();
}
