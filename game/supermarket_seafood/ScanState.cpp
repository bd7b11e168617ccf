#include "game/supermarket_seafood/ScanState.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"

void ScanState::Fields(engine::FieldVisitor& v) {
  PayStateBase::Fields(v);
  v.Field("_scaleVal", _scaleVal);
  v.Field("_timeScale", _timeScale);
  v.Field("_timeMove", _timeMove);
  v.Field("_toPos", _toPos);
  v.Field("_scanSound", _scanSound);
  v.Field("_easeMove", _easeMove);
}

void ScanState::EnterState() {
  _item = _payState ? _payState->SelectItem() : nullptr;
  ScanItem* item = _item.Get();
  if (!item) return;
  item->BlockControl = true;
  _isExecute = true;
  if (PayMachineCtrl* machine = _payMachine.Get()) {
    machine->SetCurScreen(PayScreen::Bill);
    machine->PrintItem(item->SO());
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->Vibration(VEK::ImpactFeedbackStyle::Rigid);

  engine::Ref<ScanState> self(this);
  engine::Ref<ScanItem> view = _item;
  engine::Transform& t = item->transform();
  const engine::Vector3 scale = t.localScale();
  const engine::Vector3 target = _toPos ? _toPos->position() : t.position();
  engine::AudioClip* sound = _scanSound;
  engine::Tweens::NewSequence()
      .AppendCallback([sound] {
        if (AudioManager* audio = AudioManager::Instance(); audio && sound) audio->PlaySoundEffect(sound);
      })
      .Append(engine::Tweens::Scale(t, scale * _scaleVal, _timeScale))
      .Append(engine::Tweens::Scale(t, scale, _timeScale))
      .AppendCallback([self] {
        if (self) self->_isExecute = false;
      })
      .Append(engine::Tweens::Move(t, target, _timeMove).SetEase(_easeMove))
      .AppendCallback([view] {
        if (view) view->gameObject().SetActive(false);
      })
      .SetTarget(&item->gameObject());
}

std::string ScanState::Execute(float) {
  if (_isExecute) return _stateName;
  if (ScanItem* item = _item.Get()) {
    item->IsScan = true;
    if (_payState && _payState->SelectItem() == item) _payState->ClearSelectItem();
  }
  return NextState();
}

bool ScanState::IsSuitable() { return _payState && _payState->Distance() <= _payState->DistanceScan(); }
