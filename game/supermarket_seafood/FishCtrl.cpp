/*
 * Drives a creature through fishing and cooking with tweens bound to its game object. InitFish
 * dresses it from its data and picks side, height and speed; Swim then carries it across and
 * reports the end to FishingEvent, which schedules a replacement. A caught creature hangs on the
 * hook, then either shrinks back into the sea's container or goes through the cooking moves.
 * Because its own motions share one tween target, a single Kill on the object stops whichever is
 * running.
 */
#include "game/supermarket_seafood/FishCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/supermarket_seafood/FishingEvent.h"
#include "game/supermarket_seafood/Hook.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/SeafoodSounds.h"
#include "game/ui/UIManager.h"

namespace {
// Stands in for a Speed of zero or less, which would make the swim's duration infinite or
// negative.
constexpr float kFallbackSpeed = 100;

void ShowBadge(engine::GameObject* badge, bool on) {
  if (badge) badge->SetActive(on);
}

MakeSeaFoodPanel* Kitchen() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->Get<MakeSeaFoodPanel>() : nullptr;
}
}  // namespace

void FishCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("fish", fish);
  v.Field("skeletonGraphicAnim", skeletonGraphicAnim);
  v.Field("idle", idle);
  v.Field("gotCaught", gotCaught);
  v.Field("boiled", boiled);
}

// The creature's fishSO must be set before this call. If a required part is missing, the method
// logs and returns before it changes anything.
void FishCtrl::InitFish(::Fish* target) {
  FishingEvent* sea = FishingEvent::Instance();
  engine::RectTransform* rect = target ? target->RectTransform() : nullptr;
  if (!target || !target->fishSO || !rect || !sea || !sea->CanvasRectTransform() || !sea->FishArea()) {
    engine::Log::Error("FishCtrl on '{}': a creature needs its data, its rectangle and the sea to swim", path());
    return;
  }
  const FishSO& data = *target->fishSO;
  if (skeletonGraphicAnim) {
    skeletonGraphicAnim->SetSkin(data.Name);
    skeletonGraphicAnim->ChangeAnimation(idle, true);
  }
  rect->SetLocalScale({data.XScale, data.YScale, 1});

  const float width = sea->CanvasRectTransform()->rect().width;
  const bool fromLeft = engine::Random::Value() < 0.5f;
  // On a canvas 1920 wide, a start from the left is at -(960 + 150) = -1110 and the end at 1110.
  const float startX = fromLeft ? -(width / 2 + kSideMargin) : width / 2 + kSideMargin;
  const float endX = -startX;

  engine::RectTransform* band = sea->FishArea();
  const float y0 = band->anchoredPosition().y;
  const float h = band->rect().height;
  // The band's anchored y is taken as its middle. With y0 = -200 and h = 400 the draw runs from
  // -400 to 0, and a king crab is put at -370.
  const float y = target->Is("kingcrab") ? y0 - h / 2 + kCrabLift : DrawHeight(y0 - h / 2, y0 + h / 2);
  rect->SetAnchoredPosition({startX, y});

  const bool inverse = target->Is("octopus") || target->Is("squid");
  // Octopus and squid are turned the opposite way from the rest: they get the half turn when they
  // start on the right, the others when they start on the left.
  const bool turned = inverse ? !fromLeft : fromLeft;
  rect->SetLocalRotation(turned ? engine::Quaternion::Euler(0, 180, 0) : engine::Quaternion::identity());

  float speed = data.Speed;
  if (speed <= 0) {
    engine::Log::Error("FishSO '{}' has no positive Speed; it swims at {}", data.name(), kFallbackSpeed);
    speed = kFallbackSpeed;
  }
  // From -1110 to 1110 is 2220 units, so a Speed of 100 gives a swim of 22.2 s.
  const float duration = std::fabs(2 * startX) / speed;
  TurnOnOffAds(target, true);
  const bool leap = engine::Random::Value() < kLeapChance && !inverse;
  Swim(startX, endX, y, duration, leap);
}

// Redraws until the height is at least kMinGap from the listed creatures, at most 30 times; after
// that the last draw is kept even if it is too close, so a crowded band cannot stall the launch.
// With a neighbour at -150, a draw of -80 is rejected (gap 70) and one of -50 is accepted (gap
// 100). King crabs are ignored, as they keep to the bottom. The caller must have checked that the
// sea exists.
float FishCtrl::DrawHeight(float bottom, float top) const {
  FishingEvent* sea = FishingEvent::Instance();
  float y = 0;
  for (int draw = 0; draw < kHeightDraws; ++draw) {
    y = engine::Random::Range(bottom, top);
    bool tooClose = false;
    for (const auto& other : sea->ListFish()) {
      if (!other || other->Is("kingcrab") || !other->RectTransform()) continue;
      if (std::fabs(other->RectTransform()->anchoredPosition().y - y) < kMinGap) {
        tooClose = true;
        break;
      }
    }
    if (!tooClose) break;
  }
  return y;
}

// Moves the creature in the fish field, so that field must be set and be the same creature
// InitFish was given.
void FishCtrl::Swim(float startX, float endX, float y, float duration, bool leap) {
  engine::RectTransform& rect = *fish->RectTransform();
  engine::Ref<FishCtrl> self(this);
  // The end of a swim: the badge goes off, the sea is told, then the object is hidden. RemoveFish
  // ignores the call once fishing has stopped, but the creature is still hidden.
  auto arrive = [self] {
    if (!self || !self->fish) return;
    ::Fish* swimmer = self->fish.Get();
    TurnOnOffAds(swimmer, false);
    if (FishingEvent* sea = FishingEvent::Instance()) sea->RemoveFish(swimmer);
    swimmer->gameObject().SetActive(false);
  };
  if (!leap) {
    engine::UiTweens::AnchorPos(rect, {endX, y}, duration).SetTarget(&gameObject()).OnComplete(arrive);
    return;
  }
  const float span = endX - startX;
  engine::Sequence path = engine::Tweens::NewSequence();
  // The legs take 30, 30 and 40 percent of both distance and time, so the average horizontal speed
  // is the same in each and the leap lasts as long as a straight swim. The peak lies at 30 percent
  // of the way.
  path.Append(engine::UiTweens::AnchorPos(rect, {startX + 0.3f * span, y + kLeapHeight}, 0.3f * duration));
  path.Append(engine::UiTweens::AnchorPos(rect, {startX + 0.6f * span, y}, 0.3f * duration));
  path.Append(engine::UiTweens::AnchorPos(rect, {endX, y}, 0.4f * duration));
  path.SetTarget(&gameObject());
  path.OnComplete(arrive);
}

void FishCtrl::TurnOnOffAds(::Fish* target, bool on) {
  if (!target) return;
  // Data without Ads hides all three badges whatever the flag says, which clears one left on by an
  // earlier use of the same object.
  if (!target->fishSO || !target->fishSO->Ads) {
    ShowBadge(target->kingCrabAds.Get(), false);
    ShowBadge(target->octopusAds.Get(), false);
    ShowBadge(target->lobsterAds.Get(), false);
    return;
  }
  if (target->Is("kingcrab")) ShowBadge(target->kingCrabAds.Get(), on);
  if (target->Is("octopus")) ShowBadge(target->octopusAds.Get(), on);
  if (target->Is("lobster")) ShowBadge(target->lobsterAds.Get(), on);
}

void FishCtrl::GotCaught(Hook* hook) {
  if (skeletonGraphicAnim) skeletonGraphicAnim->ChangeAnimation(gotCaught, true);
  if (!hook || !hook->RectTransform()) return;
  // The local rotation set at launch is kept exactly: it tells a turned creature in the popup.
  transform().SetParent(hook->RectTransform(), false);
  // The reparenting keeps local values, which would leave the creature at its old offset from the
  // hook, so its world position is set afterwards.
  transform().SetPosition(hook->RectTransform()->position());
}

// The creature goes back under the sea's container and is hidden once the half-second shrink is
// done; until then it stays active under its current parent.
void FishCtrl::Reselect() {
  engine::Ref<FishCtrl> self(this);
  engine::Tweens::Scale(transform(), 0.0f, 0.5f)
      .SetEase(engine::Ease::InBack)
      .SetTarget(&gameObject())
      .OnComplete([self] {
        if (!self) return;
        if (FishingEvent* sea = FishingEvent::Instance())
          if (sea->FishContain()) self->transform().SetParent(sea->FishContain(), false);
        self->gameObject().SetActive(false);
      });
}

void FishCtrl::MoveToFishBtn() {
  MakeSeaFoodPanel* kitchen = Kitchen();
  transform().SetLocalEulerAngles({0, 0, 18});
  if (!kitchen || !kitchen->FishBtn()) return;
  engine::Tweens::Move(transform(), kitchen->FishBtn()->transform().position(), 0.8f).SetTarget(&gameObject());
}

// Rises to 100 above the higher end, dives to 50 below endPos, then floats up to it, in 0.35 +
// 0.35 + 0.7 = 1.4 s. From (0, 0) to (200, -300) the points are (100, 100), (200, -350) and (200,
// -300).
void FishCtrl::MoveToPot(engine::Vector2 endPos) {
  const float d = kPotDrop;
  const engine::Vector3 start = transform().localPosition();
  const engine::Vector3 top{(start.x + endPos.x) / 2, std::max(start.y, endPos.y) + 100, start.z};
  engine::Ref<FishCtrl> self(this);
  engine::Sequence arc = engine::Tweens::NewSequence();
  arc.Append(engine::Tweens::LocalMove(transform(), top, d / 2).SetEase(engine::Ease::OutQuad));
  arc.Append(
      engine::Tweens::LocalMove(transform(), {endPos.x, endPos.y - 50, start.z}, d / 2).SetEase(engine::Ease::InQuad));
  // Runs at the lowest point of the dive, so the sound and the water's move coincide with the
  // splash. The water takes 0.7 / 1.2, about 0.58 s.
  arc.AppendCallback([self, d] {
    if (!self) return;
    if (self->fish && self->fish->Is("tuna")) self->ResetTunaAnim();
    SeafoodSounds::Play("add_seafood");
    if (MakeSeaFoodPanel* kitchen = Kitchen())
      if (engine::Image* water = kitchen->WaterImg())
        if (auto* rect = water->transform().AsRectTransform())
          engine::UiTweens::AnchorPosY(*rect, kPotWaterY, d / 1.2f);
  });
  arc.Append(engine::Tweens::LocalMove(transform(), {endPos.x, endPos.y, start.z}, d).SetEase(engine::Ease::OutQuad));
  arc.SetTarget(&gameObject());
  arc.OnComplete([self] {
    if (self) self->FloatEffect();
  });
}

// Bobs without end between the current height and 10 above it, so it must start from the resting
// height. Killing the object's tweens ends it.
void FishCtrl::FloatEffect() {
  const float y = transform().localPosition().y;
  engine::Tweens::LocalMoveY(transform(), y + 10, 1.5f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(&gameObject());
}

void FishCtrl::ResetTunaAnim() {
  if (skeletonGraphicAnim) skeletonGraphicAnim->SetTimeScale(0);
}

// The Kill ends the bobbing. It would also end a shake already started, so BoilingEffect has to
// come after this call.
void FishCtrl::GotBoiled() {
  engine::Tweens::Kill(&gameObject());
  SeafoodSounds::PlayLoop("boil");
  if (skeletonGraphicAnim) skeletonGraphicAnim->ChangeAnimation(boiled, false);
}

// Shakes the tilt by half a degree, 0.15 s each way: from 18 to 18.5 and back. Only z is replaced
// at each step; x and y are read afresh.
void FishCtrl::BoilingEffect() {
  engine::Ref<FishCtrl> self(this);
  const float z = transform().localEulerAngles().z;
  engine::Tweens::Value(z, z + 0.5f, 0.15f,
                        [self](float angle) {
                          if (!self) return;
                          engine::Vector3 e = self->transform().localEulerAngles();
                          self->transform().SetLocalEulerAngles({e.x, e.y, angle});
                        })
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(&gameObject());
}

// Silences the loop but leaves the shake running; ResetFish kills that.
void FishCtrl::StopBoil() { SeafoodSounds::StopLoop(); }

void FishCtrl::ResetFish() {
  if (FishingEvent* sea = FishingEvent::Instance())
    if (sea->FishContain()) transform().SetParent(sea->FishContain(), false);
  // Killed before the transform is reset, or a running tween would write over the values set
  // below.
  engine::Tweens::Kill(&gameObject());
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalRotation(engine::Quaternion::identity());
  transform().SetLocalScale({1, 1, 1});
  gameObject().SetActive(false);
}
