/*
 * Runs the machine's states from animation callbacks and timers. States with work to finish raise
 * _isAct on entry and lower it in a callback; until then OnUpdate keeps returning their own name,
 * and afterwards NextOrStay chooses. The opening state draws a prize into the box slot, drops the
 * box and announces it as a picked item. The draw and opening states keep the pull button disabled
 * from entry to exit.
 */
#include "game/supermarket_seafood/BlindboxState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/RandomUtils.h"
#include "game/core/SupermarketItemData.h"
#include "game/supermarket_seafood/BlindboxStateMachine.h"
#include "game/ui/GameManager.h"

namespace {
void PlayGameSound(const char* name) {
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (game && game->GameSound() && audio) audio->PlaySoundEffect(game->GameSound()->GetSound(name));
}

void SetPullable(BlindboxStateMachine* machine, bool on) {
  if (machine && machine->CatcherBtn) machine->CatcherBtn->SetInteractable(on);
}
}  // namespace

void BlindboxState::Fields(engine::FieldVisitor& v) {
  v.Field("_StateName", _StateName);
  v.Field("_NextStates", _NextStates);
  v.Field("_CrossStates", _CrossStates);
}

// The machine's model is preferred; a graphic on this same object is used only when the machine is
// absent or has none.
void BlindboxState::Awake() {
  _StateMachine = GetComponent<BlindboxStateMachine>();
  if (_StateMachine) _Model = _StateMachine->Model;
  if (!_Model) _Model = GetComponent<engine::SkeletonGraphic>();
}

void BlindboxState::OnEnter() {
  if (!_Model) return;
  if (!_Model->IsValid()) _Model->Initialize(false);
  if (_Model->IsValid() && _Model->skeleton()->data().FindAnimation(StateName()))
    _Model->animationState()->SetAnimation(0, StateName(), true);
}

// List order is priority, so an earlier suitable state hides later ones. Names the machine does
// not know are skipped.
std::string BlindboxState::NextOrStay() {
  if (_StateMachine)
    for (const std::string& name : _NextStates)
      if (IState* next = _StateMachine->GetState(name); next && next->IsSuitable()) return name;
  return StateName();
}

// A missing animation runs onEnd at once instead of dropping it, so a state waiting on the
// callback to clear its busy flag does not get stuck.
void BlindboxState::PlayOnce(const std::string& animation, std::function<void()> onEnd) {
  if (_Model && !_Model->IsValid()) _Model->Initialize(false);
  if (!_Model || !_Model->IsValid() || !_Model->skeleton()->data().FindAnimation(animation)) {
    engine::Log::Warning("BlindboxState: no animation '{}' on the machine", animation);
    if (onEnd) onEnd();
    return;
  }
  engine::TrackEntryPtr entry = _Model->animationState()->SetAnimation(0, animation, false);
  auto once = std::make_shared<std::function<void()>>(std::move(onEnd));
  entry->Complete.Add(this, [once](engine::TrackEntry*) {
    if (!*once) return;
    // The callback is moved out and the shared copy emptied before the call, so a further Complete
    // event, even one raised during the call, finds nothing to run.
    auto call = std::move(*once);
    *once = nullptr;
    call();
  });
}

void BlindboxIdleState::OnEnter() {
  BlindboxState::OnEnter();
  if (_StateMachine) _StateMachine->ResetBlindboxPos();
}

void BlindboxActState::Fields(engine::FieldVisitor& v) {
  BlindboxState::Fields(v);
  v.Field("_delayToAct", _delayToAct);
}

// Two separate clocks start here. The animation's end lets the state be left, while _delayToAct,
// counted from entry, lets it be entered again: with a 2 s animation and the default 6 s, it may
// leave at 2 s but is unsuitable until 6 s.
void BlindboxActState::OnEnter() {
  _canEnterState = false;
  _isAct = true;
  engine::Ref<BlindboxActState> self(this);
  PlayOnce(StateName(), [self] {
    if (self) self->_isAct = false;
  });
  engine::Tweens::DelayedCall(_delayToAct, [self] {
    if (self) self->_canEnterState = true;
  });
}

void BlindboxGachaState::OnEnter() {
  // Raised before PlayOnce, which may call back immediately; setting it afterwards would overwrite
  // the release and leave the state busy. It also makes IsSuitable false, which turns away another
  // pull.
  _isAct = true;
  SetPullable(_StateMachine.Get(), false);
  engine::Ref<BlindboxGachaState> self(this);
  PlayOnce(StateName(), [self] {
    if (self) self->_isAct = false;
  });
  PlayGameSound(Sound);
}

void BlindboxGachaState::OnExit() { SetPullable(_StateMachine.Get(), true); }

void BlindboxOpenState::Fields(engine::FieldVisitor& v) {
  BlindboxState::Fields(v);
  v.Field("_timveMove", _timveMove);
  v.Field("_ease", _ease);
}

void BlindboxOpenState::OnEnter() {
  _isAct = true;
  PlayGameSound(engine::Random::Range(0, 2) == 0 ? "ball_out" : "ball_out_2");
  BlindboxStateMachine* machine = _StateMachine.Get();
  SetPullable(machine, false);
  SupermarketItemListSO* prizes = SupermarketItemData::GetItemBlindbox();
  BlindboxSlotShelf* box = machine ? machine->Blindbox.Get() : nullptr;
  engine::Ref<BlindboxOpenState> self(this);
  // Holds the state, and with it the disabled button, for 2 s more after either a failed draw or a
  // finished drop.
  auto notBusyLater = [self] {
    engine::Tweens::DelayedCall(2.0f, [self] {
      if (self) self->_isAct = false;
    });
  };
  // The checks run left to right, so the random pick never sees an empty list. Init is the last
  // one because it fills the box; when it fails, no drop and no pick notification follow.
  if (!box || !prizes || prizes->Items.empty() || !box->Init(RandomUtils::Random(prizes->Items))) {
    engine::Log::Error("BlindboxOpenState: no prize to draw from the blind-box list");
    notBusyLater();
    return;
  }
  engine::Ref<BlindboxSlotShelf> boxRef(box);
  engine::Ref<BlindboxStateMachine> machineRef(machine);
  PlayOnce(StateName(), [self, boxRef, machineRef, notBusyLater] {
    if (!self || !boxRef || !machineRef) return;
    // The box is put back at its start height so that the drop to local y 0 covers the full
    // distance.
    machineRef->ResetBlindboxPos();
    engine::Tweens::LocalMoveY(boxRef->transform(), 0.0f, self->_timveMove)
        .SetEase(self->_ease)
        .SetTarget(boxRef.Get())
        .OnComplete([boxRef, machineRef, notBusyLater] {
          if (boxRef) {
            // Sent before the box is moved back, so a listener that reads its position during the
            // call finds it where it landed.
            Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnPickItem,
                                                    static_cast<SlotShelfCtrl*>(boxRef.Get()));
          }
          if (machineRef) machineRef->ResetBlindboxPos();
          notBusyLater();
        });
  });
}

void BlindboxOpenState::OnExit() { SetPullable(_StateMachine.Get(), true); }
