/*
 * Binds the button on its own object to OnClick, which plays a drawn animation once and starts the
 * default loop from its completion callback. _canPlayAnim is the tap lock: cleared before playing,
 * set again by the callback or by the catch.
 */
#include "game/ui/PlayAnimClick.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"

void PlayAnimClick::Fields(engine::FieldVisitor& v) {
  v.Field("_modelSelector", _modelSelector);
  v.Field("_animList", _animList);
  v.Field("_defaultAnim", _defaultAnim);
  v.Field("_waitOnDone", _waitOnDone);
  v.Field("_canPlayAnim", _canPlayAnim);
  v.Field("_lastIndex", _lastIndex);
}

void PlayAnimClick::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  engine::BindClick(button, this, &PlayAnimClick::OnClick);
}

std::string PlayAnimClick::ChooseAnim() {
  const int n = static_cast<int>(_animList.size());
  if (n == 1) return _animList[0];
  // Starting from _lastIndex forces at least one draw; the initial -1 matches no draw, so the
  // first one is taken as it comes. With 3 names and 1 played last, the result is 0 or 2.
  int index = _lastIndex;
  while (index == _lastIndex) index = engine::Random::Range(0, n);
  _lastIndex = index;
  return _animList[index];
}

void PlayAnimClick::OnClick() {
  if (!_canPlayAnim || !_modelSelector) return;
  if (_animList.empty()) {
    engine::Log::Error("PlayAnimClick on '{}' has no animations", path());
    return;
  }
  _canPlayAnim = false;
  engine::Ref<PlayAnimClick> self(this);
  try {
    _modelSelector->PlayAnimByName(ChooseAnim(), false, [self] {
      if (!self) return;
      self->_canPlayAnim = true;
      if (self->_modelSelector) self->_modelSelector->PlayAnimByName(self->_defaultAnim, true);
    });
  } catch (const std::exception& e) {
    // A missing animation would never complete and lock the taps for the run.
    engine::Log::Error("PlayAnimClick on '{}': {}", path(), e.what());
    _canPlayAnim = true;
  }
}
