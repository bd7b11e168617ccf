/*
 * Runs the fishing round as a chain of tweens, each starting the next when it completes: the boat
 * sails in, the rope drops, then swings until a tap. The shot lengthens the rope while the hook
 * checks for fish, and the pull shortens it again, ending in the catch popup or a new swing.
 * isFishing is true while a tap may shoot, and currentFish is the sign of a catch that the tweens
 * watch. Rope tweens are bound to the rope's object and the boat's sail to this one, so each can
 * be killed apart from the other.
 */
#include "game/supermarket_seafood/Fisher.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/supermarket_seafood/CaughtFishLayer.h"
#include "game/supermarket_seafood/FishCtrl.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/Hook.h"
#include "game/supermarket_seafood/SeafoodSounds.h"
#include "game/supermarket_seafood/TestHomeSeafood.h"
#include "game/ui/UIManager.h"

namespace {
// Maps a 0 to 360 reading to -180 to 180, so 330 becomes -30. Without it, a rope hanging at -30
// would start its swing from 330 and spin almost a full turn to reach -45.
float SignedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
}  // namespace

void Fisher::Fields(engine::FieldVisitor& v) {
  v.Field("canvasRectTransform", canvasRectTransform);
  v.Field("rectTransform", rectTransform);
  v.Field("startPosition", startPosition);
  v.Field("ropeCanvas", ropeCanvas);
  v.Field("rope", rope);
  v.Field("ropeSize", ropeSize);
  v.Field("hook", hook);
  v.Field("skeletonGraphicAnim", skeletonGraphicAnim);
  v.Field("happy", happy);
  v.Field("unHappy", unHappy);
  v.Field("idle", idle);
  v.Field("move", move);
  v.Field("catchFish", catchFish);
}

engine::GameObject* Fisher::RopeObject() const { return rope ? &rope->gameObject() : nullptr; }

// The rope's length is its rectangle's height; without a rope it is 0.
float Fisher::RopeLength() const {
  auto* rect = rope ? rope->transform().AsRectTransform() : nullptr;
  return rect ? rect->sizeDelta().y : 0.0f;
}

void Fisher::SetRopeLength(float length) {
  if (auto* rect = rope ? rope->transform().AsRectTransform() : nullptr)
    rect->SetSizeDelta({rect->sizeDelta().x, length});
}

void Fisher::Play(const std::string& name) {
  if (skeletonGraphicAnim) skeletonGraphicAnim->ChangeAnimation(name, true);
}

void Fisher::Update() {
  if (engine::Input::touchCount() > 0 && isFishing) {
    engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) TryShoot(touch.position);
  }
  // isFishing is tested again because a touch handled just above clears it, so one tap that also
  // arrives as a mouse press does not shoot twice.
  if (engine::Input::GetMouseButtonDown(0) && isFishing) {
    engine::Vector3 mouse = engine::Input::mousePosition();
    TryShoot({mouse.x, mouse.y});
  }
}

// The converted point itself is not used; the conversion just decides whether the tap counts.
void Fisher::TryShoot(engine::Vector2 screenPoint) {
  engine::Vector2 local;
  if (!canvasRectTransform || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                  *canvasRectTransform, screenPoint, nullptr, local))
    return;
  ShootHook();  // it returns early once tap-to-shoot is off, so that goes after
  isFishing = false;
}

void Fisher::ShootHook() {
  SeafoodSounds::Play("shoot");
  // Stops the swing, so the rope keeps the angle it had at the tap and the shot goes out along it.
  engine::Tweens::Kill(RopeObject());
  if (skeletonGraphicAnim) skeletonGraphicAnim->SetTimeScale(0);
  UIManager* ui = UIManager::Instance();
  TestHomeSeafood* home = ui ? ui->Get<TestHomeSeafood>() : nullptr;
  if ((home && home->IsClicking()) || !isFishing || !hook) return;
  fishCheckRoutine = hook->StartCheckFish();
  engine::Ref<Fisher> self(this);
  // The step callback has to kill its own tween, whose handle exists only after Value returns. The
  // shared pointer is captured empty and filled by the assignment.
  auto down = std::make_shared<engine::Tween>();
  *down = engine::Tweens::Value(RopeLength(), kRopeBottom, 1.0f,
                                [self, down](float length) {
                                  if (!self) return;
                                  self->SetRopeLength(length);
                                  // Looks for a catch at each step of the descent. The descent is
                                  // killed before the pull starts, since otherwise both would
                                  // write the rope's length.
                                  if (!self->currentFish) return;
                                  down->Kill();
                                  self->StopHookCheck();
                                  self->PullBackHook();
                                })
              .SetEase(engine::Ease::InOutSine)
              .SetTarget(RopeObject())
              .OnComplete([self] {
                if (!self) return;
                self->StopHookCheck();
                self->PullBackHook();
              });
}

void Fisher::StopHookCheck() {
  if (hook) hook->StopCheckFish(fishCheckRoutine);
}

// Shared by the hit and the miss. The pull takes 1 s from any length: 900 to 300 after a catch
// halfway, 1500 to 300 after a miss.
void Fisher::PullBackHook() {
  Play(currentFish ? happy : unHappy);
  fishCheckRoutine = {};
  bool checking = false;
  // After a miss the hook checks again, so a fish can still be caught on the way up. The flag
  // tells the completion that this second check has to be stopped.
  if (!currentFish && hook && gameObject().activeInHierarchy()) {
    fishCheckRoutine = hook->StartCheckFish();
    checking = true;
  }
  engine::Ref<Fisher> self(this);
  engine::Tweens::Value(RopeLength(), kRopeRest, 1.0f,
                        [self](float length) {
                          if (self) self->SetRopeLength(length);
                        })
      .SetEase(engine::Ease::OutSine)
      .SetTarget(RopeObject())
      .OnComplete([self, checking] {
        if (!self) return;
        if (checking) {
          self->Play(self->happy);
          self->StopHookCheck();
        }
        // With a catch the method ends here and isFishing stays false, so taps do not shoot behind
        // the popup; ReselectFish turns it on again. With none, idle at once replaces the happy
        // animation set just above.
        if (self->currentFish) {
          UIManager* ui = UIManager::Instance();
          if (CaughtFishLayer* layer = ui ? ui->Get<CaughtFishLayer>() : nullptr)
            layer->CaughtFishPopUp(self->currentFish.Get());
          return;
        }
        self->isFishing = true;
        self->HookLoopPingPong();
        self->Play(self->idle);
      });
}

void Fisher::Moving() {
  // Clears rope tweens left from an earlier round, which would otherwise write over the new length
  // and angle.
  engine::Tweens::Kill(RopeObject());
  Play(move);
  if (!rectTransform) return;
  engine::Ref<Fisher> self(this);
  // The sail takes 2 s and the drop 1 s, so taps are accepted about 3 s after OnTurnOn.
  engine::UiTweens::AnchorPosX(*rectTransform, kBoatX, 2.0f).SetTarget(&gameObject()).OnComplete([self] {
    if (!self) return;
    self->Play(self->idle);
    self->RelaseHook(kRopeRest);
  });
}

void Fisher::RelaseHook(float targetHeight) {
  engine::Ref<Fisher> self(this);
  engine::Tweens::Value(RopeLength(), targetHeight, 1.0f,
                        [self](float length) {
                          if (self) self->SetRopeLength(length);
                        })
      .SetEase(engine::Ease::InOutSine)
      .SetTarget(RopeObject())
      .OnComplete([self] {
        if (!self) return;
        self->isFishing = true;
        self->HookLoopPingPong();
      });
}

// Swings in two stages: from the current angle to -45 in 4.5 / 4 = 1.125 s, then between -45 and
// 45 without end, 2.25 s each way. No earlier swing is killed here, so none may be running, or two
// tweens would write the same angle.
void Fisher::HookLoopPingPong() {
  if (!rope) return;
  engine::Ref<engine::Image> line = rope;
  auto setAngle = [line](float z) {
    if (line) line->transform().SetLocalEulerAngles({0, 0, z});
  };
  const float leg = kSwingPeriod / 2;
  engine::Tweens::Value(SignedAngle(rope->transform().localEulerAngles().z), -kSwingAngle, leg / 2, setAngle)
      .SetEase(engine::Ease::InOutSine)
      .SetTarget(RopeObject())
      .OnComplete([line, setAngle, leg] {
        if (!line) return;
        engine::Tweens::Value(-kSwingAngle, kSwingAngle, leg, setAngle)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(&line->gameObject());
      });
}

void Fisher::TurnOnOffRope(bool on) {
  if (!ropeCanvas) return;
  ropeCanvas->gameObject().SetActive(on);
  ropeCanvas->SetEnabled(on);
  ropeCanvas->SetSortingOrder(on ? 5 : 0);
}

// Puts boat, rope and catch back to their starting state before Moving begins; isFishing stays
// false until the rope has dropped.
void Fisher::OnTurnOn() {
  currentFish = {};
  isFishing = false;
  if (rectTransform) rectTransform->SetAnchoredPosition(startPosition);
  if (auto* rect = rope ? rope->transform().AsRectTransform() : nullptr) {
    rect->SetSizeDelta(ropeSize);
    rect->SetLocalRotation(engine::Quaternion::identity());
  }
  TurnOnOffRope(true);
  Moving();
}

void Fisher::OnTurnOff() {
  engine::Tweens::Kill(&gameObject());
  TurnOnOffRope(false);
  currentFish = {};
  isFishing = false;
  StopHookCheck();
}

// Throws the catch back. The creature leaves the list at once and one replacement is spawned
// without the respawn delay.
void Fisher::ReselectFish() {
  isFishing = true;
  FishingEvent* sea = FishingEvent::Instance();
  if (Fish* fish = currentFish.Get()) {
    if (fish->fishCtrl) fish->fishCtrl->Reselect();
    if (sea) sea->RemoveFromList(fish);
  }
  if (sea) sea->StartInitStartFish(1);
  // Cleared after its last use above. If it were kept, the next shot would take it for a new catch
  // at its first step and pull straight back.
  currentFish = {};
  HookLoopPingPong();
  Play(idle);
}
