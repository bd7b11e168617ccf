/*
 * Plays one notice from start to finish: ShowNotify activates the object, fills the bar and text,
 * slides and fades the content in, and schedules the way out, whose last step deactivates the
 * object. MissionNotifyCtrl takes an inactive object as a free view, so that last step is what
 * lets the view be used again.
 */
#include "game/progression/MissionCompleteNotify.h"

#include "engine/core/GameObject.h"
#include "engine/io/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/progression/MissionLocalization.h"

void MissionCompleteNotify::Fields(engine::FieldVisitor& v) {
  v.Field("_descriptionTxt", _descriptionTxt);
  v.Field("_process", _process);
  v.Field("_content", _content);
  v.Field("_fromX", _fromX);
  v.Field("_timeMove", _timeMove);
  v.Field("_timeShow", _timeShow);
  v.Field("_moveEase", _moveEase);
  v.Field("_canvasGroup", _canvasGroup);
}

void MissionCompleteNotify::ShowNotify(MissionSO* mission) {
  gameObject().SetActive(true);
  _missionSo = mission;
  if (_process && mission) {
    _process->SetMinValue(0);
    _process->SetMaxValue(static_cast<float>(mission->AmountRequired));
    _process->SetCurrentValue(static_cast<float>(mission->AmountRequired));
  }
  // Subscribes once per instance, as the view is reused for many missions; Localize reads
  // _missionSo when called, so a language change redraws the mission shown last.
  if (!listening_) {
    engine::Ref<MissionCompleteNotify> self(this);
    engine::Localization::LanguageChanged().Add(this, [self] {
      if (self) self->Localize();
    });
    listening_ = true;
  }
  Localize();
  if (!_content || !_canvasGroup) return;
  engine::RectTransform& content = *_content;
  engine::CanvasGroup& group = *_canvasGroup;
  // Stops tweens still targeting this notice, so an earlier slide or fade does not pull against
  // the new one.
  engine::Tweens::Kill(this);
  engine::Vector3 at = content.localPosition();
  content.SetLocalPosition({_fromX, at.y, at.z});
  engine::Tweens::LocalMoveX(content, 0.0f, _timeMove).SetEase(_moveEase).SetTarget(this);
  group.SetAlpha(0.0f);
  engine::UiTweens::Alpha(group, 1.0f, _timeMove).SetTarget(this);
  engine::Ref<MissionCompleteNotify> self(this);
  // The delay runs from the start of the slide in: with 0.4 for _timeMove and 2.0 for _timeShow,
  // the notice rests for 1.6 seconds and is gone after 2.4.
  engine::Tweens::DelayedCall(
      _timeShow,
      [self] {
        if (!self || !self->_content || !self->_canvasGroup) return;
        engine::Tweens::LocalMoveX(*self->_content, self->_fromX, self->_timeMove)
            .SetEase(self->_moveEase)
            .SetTarget(self.Get());
        engine::UiTweens::Alpha(*self->_canvasGroup, 0.0f, self->_timeMove).SetTarget(self.Get()).OnComplete([self] {
          if (self) self->gameObject().SetActive(false);
        });
      },
      &gameObject());
}

void MissionCompleteNotify::Localize() {
  if (_descriptionTxt && _missionSo) _descriptionTxt->SetText(MissionLocalization::Localize(*_missionSo));
}
