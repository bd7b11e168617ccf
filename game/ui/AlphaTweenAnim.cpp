/*
 * Fades the canvas group from _from to _to, and back again through Revert. Each fade first sets
 * its starting alpha, so it jumps there from whatever alpha is current.
 */
#include "game/ui/AlphaTweenAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"

void AlphaTweenAnim::Fields(engine::FieldVisitor& v) {
  v.Field("_ease", _ease);
  v.Field("_loopCount", _loopCount);
  v.Field("_duration", _duration);
  v.Field("_playOnActive", _playOnActive);
  v.Field("_from", _from);
  v.Field("_to", _to);
}

void AlphaTweenAnim::Awake() { _canvasGroup = GetComponent<engine::CanvasGroup>(); }

void AlphaTweenAnim::OnEnable() {
  if (_playOnActive) PlayAnim();
}

// Warns on each call without a group, so both fades can simply give up.
bool AlphaTweenAnim::HasGroup() const {
  if (_canvasGroup) return true;
  engine::Log::Warning("AlphaTweenAnim on '{}' has no canvas group.", path());
  return false;
}

void AlphaTweenAnim::PlayAnim() {
  if (!HasGroup()) return;
  _canvasGroup->SetAlpha(_from);
  engine::Tween t = engine::UiTweens::Alpha(*_canvasGroup, _to, _duration).SetEase(_ease);
  if (_loopCount == -1) {
    t.SetPingPong();
  } else {
    t.SetLoops(_loopCount);
  }
}

// Does nothing for the back-and-forth mode, which has no end state to return from; otherwise it
// runs one fade, whatever _loopCount says.
void AlphaTweenAnim::Revert() {
  if (_loopCount == -1 || !HasGroup()) return;
  _canvasGroup->SetAlpha(_to);
  engine::UiTweens::Alpha(*_canvasGroup, _from, _duration).SetEase(_ease);
}
