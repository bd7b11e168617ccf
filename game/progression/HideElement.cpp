/*
 * Fades an object in and out with the cheat panel's state through the alpha of a CanvasGroup,
 * added in Awake if absent. The object itself stays active.
 */
#include "game/progression/HideElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RunLocal.h"
#include "game/progression/CheatGameManager.h"

namespace {
struct Live {
  std::vector<engine::Ref<HideElement>> all;
};
}  // namespace

std::vector<engine::Ref<HideElement>>& HideElement::_hideElements() { return engine::RunLocal<Live>().all; }

void HideElement::Awake() {
  _hideElements().push_back(engine::Ref<HideElement>(this));
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
}

void HideElement::Start() {
  engine::Ref<HideElement> self(this);
  listening_ = CheatGameManager::onChangeState().Add(this, [self](bool state) {
    if (self) self->ChangeElementState(state);
  });
  // The event reports only later changes, so the current state is applied once by hand.
  ChangeElementState(CheatGameManager::IsOn());
}

void HideElement::OnDestroy() {
  auto& all = _hideElements();
  // Entries whose object is already gone are dropped along with this one.
  all.erase(std::remove_if(all.begin(), all.end(), [this](const auto& e) { return !e || e.Get() == this; }), all.end());
  if (listening_) CheatGameManager::onChangeState().Remove(listening_);
}

void HideElement::ChangeElementState(bool state) {
  if (_canvasGroup) _canvasGroup->SetAlpha(state ? 1.0f : 0.0f);
}
