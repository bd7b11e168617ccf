/*
 * Takes the player from choosing sprinkles to shaking them. EnterStep resets the timer and lists
 * the items, ChangeSelect updates the jar, and OnClickDone records the choice and then either
 * starts sprinkling or goes straight to OnMoveDone. While _sprinkle is true the drag handlers
 * advance the timer, whose onDone callback leads to OnMoveDone; that adds the decor and, after a
 * delay, calls ExitStep. The delayed callbacks hold a Ref to the step and check it before use.
 */
#include "game/cooking_live/Topping2Step.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/JellyStepLog.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/ShownItems.h"
#include "game/core/AudioManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/ScreenUtils.h"
#include "game/core/UserData.h"

void Topping2Step::Fields(engine::FieldVisitor& v) {
  v.Field("_timeSprinkle", _timeSprinkle);
  v.Field("_delayToNext", _delayToNext);
  v.Field("_blinkAttachment", _blinkAttachment);
  v.Field("_blinkSound", _blinkSound);
  v.Field("_rangeMove", _rangeMove);
  v.Field("_toJellyPos", _toJellyPos);
}

// The level is tested first, so an item that is free or already owned still fails below its level.
// With LevelRequire 5, a level 4 player gets false even for a free item.
bool Topping2Step::UsableAsIs(const DecorItemSO& item) {
  if (LevelUtils::GetUserLevel() < item.LevelRequire) return false;
  return item.UnlockType == UnlockType::Free || UserData::Instance().IsOwnedItem(item.name());
}

void Topping2Step::EnterStep(std::function<void()> callOnDone) {
  BaseMakeJellyStep::EnterStep(std::move(callOnDone));
  MakeJellyPanel* panel = Panel();
  // The bar's onDone is what ends the sprinkling, so without it the step stops here, before any
  // listener or callback is registered.
  if (!panel || !panel->TimeProcess()) {
    engine::Log::Error("Topping2Step on '{}' has no timer bar; the step stops", path());
    return;
  }
  _itemSelected = nullptr;
  if (panel->BlinkJar()) panel->BlinkJar()->gameObject().SetActive(true);
  panel->DecorSelection()->gameObject().SetActive(true);
  panel->DoneBtn()->gameObject().SetActive(true);
  ProcessCtrl* timer = panel->TimeProcess();
  timer->SetMaxValue(_timeSprinkle);
  timer->SetCurrentValue(0);
  engine::Ref<Topping2Step> self(this);
  timer->onDone = [self] {
    if (self) self->OnMoveDone();
  };
  _sprinkle = false;
  engine::Button* done = panel->DoneBtn();
  done->onClick.Remove(doneToken_);
  doneToken_ = done->onClick.Add(this, [this] { OnClickDone(); });
  std::vector<DecorItemSO*> items = ShownItems(*this, DecorType::Topping2);
  // Stays null when the list is empty or its first item is locked; OnClickDone then refuses the
  // click until something is selected.
  DecorItemSO* preselect = nullptr;
  if (items.empty()) {
    engine::Log::Error("Topping2Step on '{}' has no sprinkles to offer", path());
  } else if (UsableAsIs(*items[0])) {
    preselect = items[0];
  } else {
    engine::Log::Warning("Topping2Step: the first sprinkles '{}' need buying or a higher level; none is preselected",
                         items[0]->name());
  }
  panel->DecorSelection()->SetItems(
      items, [this](DecorItemSO* item) { OnSelectItem(item); }, preselect);
  if (panel->Bottom()) panel->Bottom()->ShowIntro(nullptr);
}

void Topping2Step::ChangeSelect(DecorItemSO* item) {
  _itemSelected = item;
  engine::Image* jar = Panel()->BlinkJar();
  if (!jar) return;
  if (item->name() == kNoSprinkles) {
    jar->gameObject().SetActive(false);
    return;
  }
  // An earlier "blink0" choice may have hidden the jar, so it is shown again before it gets the
  // new icon.
  jar->gameObject().SetActive(true);
  jar->SetSprite(item->Icon);
}

void Topping2Step::OnClickDone() {
  // The done button is visible from the start, so a click can come before any choice. The listener
  // is kept in that case, and the player can choose and click again.
  if (!_itemSelected) {
    engine::Log::Warning("Topping2Step: done pressed with no sprinkles chosen");
    return;
  }
  MakeJellyPanel* panel = Panel();
  panel->MoveJellyTo({_toJellyPos.x, _toJellyPos.y});
  // Removed before the outro starts, so a second click during it cannot record the item twice or
  // start the sprinkling again.
  panel->DoneBtn()->onClick.Remove(doneToken_);
  doneToken_ = 0;
  panel->AddDecorItem(_itemSelected);
  engine::Ref<Topping2Step> self(this);
  auto next = [self] {
    if (!self) return;
    if (self->_itemSelected->name() == kNoSprinkles) {
      self->OnMoveDone();
    } else {
      self->StartSprinkle();
    }
  };
  if (panel->Bottom()) {
    panel->Bottom()->ShowOutro(next);
  } else {
    next();
  }
}

void Topping2Step::StartSprinkle() {
  _sprinkle = true;
  // The item's name doubles as the prefab's name: an item called "blink3" loads
  // "Prefabs/Blinks/blink3".
  const std::string path = kBlinkFolder + _itemSelected->name();
  engine::GameObject* parent = _blinkAttachment ? &_blinkAttachment->gameObject() : nullptr;
  engine::GameObject* blink = engine::InstantiatePrefab(path, parent);
  _blink = blink ? blink->GetComponent<engine::ParticleSystem>() : nullptr;
  // The particles rest until the first drag begins. If the prefab is missing, _blink stays null
  // and the handlers skip it, so the timer can still be filled and the step finished.
  if (_blink) {
    _blink->Stop();
  } else {
    engine::Log::Error("Topping2Step: no sprinkle particles at {}; sprinkling shows none", path);
  }
  MakeJellyPanel* panel = Panel();
  if (panel->Arrow()) panel->Arrow()->SetActive(true);
  panel->TimeProcess()->gameObject().SetActive(true);
}

void Topping2Step::OnBeginDrag(engine::PointerEventData&) {
  if (!_sprinkle) return;
  if (_blink) _blink->Play();
  MakeJellyPanel* panel = Panel();
  if (panel->Arrow()) panel->Arrow()->SetActive(false);
  // Remembers the gap between jar and finger at the grab, so the jar keeps that gap instead of
  // jumping under the finger.
  if (panel->BlinkJar()) _offsetX = panel->BlinkJar()->transform().position().x - ScreenUtils::GetTouchPosition().x;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundLoop(_blinkSound);
}

void Topping2Step::OnDrag(engine::PointerEventData&) {
  if (!_sprinkle) return;
  MakeJellyPanel* panel = Panel();
  ProcessCtrl* timer = panel->TimeProcess();
  // Time is added per drag event, so the bar holds its value between two drags.
  timer->SetCurrentValue(timer->CurrentValue() + engine::Time::deltaTime());
  engine::Image* jar = panel->BlinkJar();
  if (!jar) return;
  // Subtracting half the safe area's width makes the screen's x relative to the centre. With touch
  // 700, offset 20 and width 1080, x is 180, which a _rangeMove of 170 clamps to 170.
  const float x = ScreenUtils::GetTouchPosition().x + _offsetX - engine::Screen::safeArea().width * 0.5f;
  engine::Vector3 local = jar->transform().localPosition();
  local.x = std::clamp(x, -_rangeMove, _rangeMove);
  jar->transform().SetLocalPosition(local);
}

void Topping2Step::OnEndDrag(engine::PointerEventData&) {
  if (!_sprinkle) return;
  if (Panel()->Arrow()) Panel()->Arrow()->SetActive(true);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopSoundLoop();
  if (_blink) _blink->Stop();
}

void Topping2Step::OnMoveDone() {
  MakeJellyPanel* panel = Panel();
  // Clearing the callback and _sprinkle makes the finish happen once: later drag events return
  // early and add no more time.
  panel->TimeProcess()->onDone = nullptr;
  _sprinkle = false;
  panel->Jelly()->AddDecor(_itemSelected);
  engine::Ref<Topping2Step> self(this);
  engine::Tweens::DelayedCall(
      _delayToNext,
      [self] {
        if (!self) return;
        // On the "blink0" path no particles were created, so there may be nothing to destroy.
        if (self->_blink) engine::Destroy(&self->_blink->gameObject());
        self->_blink = nullptr;
        self->ExitStep();
      },
      &gameObject());
}

void Topping2Step::ExitStep() {
  JellyStepLog::Log(GameTrackingEvent::MakeJelly::DONE_PICK_TOPPING2);
  MakeJellyPanel* panel = Panel();
  if (panel->Arrow()) panel->Arrow()->SetActive(false);
  if (panel->BlinkJar()) panel->BlinkJar()->gameObject().SetActive(false);
  OnDoneStep();
}

// Covers a disable while a drag is still under way, when the looping sound would otherwise play
// on.
void Topping2Step::OnDisable() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopSoundLoop();
}
