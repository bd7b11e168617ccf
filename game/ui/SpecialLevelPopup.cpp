/*
 * Asks one yes-or-no question and reports the answer when the close completes. ShowPopup stores
 * the handler and clears answered_; the two buttons go through CloseWith, other closes through
 * HidePopup, and whichever completion comes first sets answered_ so that later ones do nothing.
 */
#include "game/ui/SpecialLevelPopup.h"

void SpecialLevelPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_icons", _icons);
  v.Field("_descriptions", _descriptions);
  v.Field("_acceptBtn", _acceptBtn);
  v.Field("_skipBtn", _skipBtn);
}

void SpecialLevelPopup::Awake() {
  Popup::Awake();
  if (_acceptBtn) _acceptBtn->onClick.Add(this, [this] { CloseWith(true); });
  if (_skipBtn) _skipBtn->onClick.Add(this, [this] { CloseWith(false); });
}

void SpecialLevelPopup::ShowPopup(GamePlayMode gameMode, std::function<void(bool)> result) {
  Popup::ShowPopup(nullptr);
  _result = std::move(result);
  answered_ = false;
  for (auto& [mode, go] : _icons)
    if (go) go->SetActive(false);
  for (auto& [mode, go] : _descriptions)
    if (go) go->SetActive(false);
  auto icon = _icons.find(gameMode);
  if (icon == _icons.end()) return;
  if (icon->second) icon->second->SetActive(true);
  auto description = _descriptions.find(gameMode);
  if (description != _descriptions.end() && description->second) description->second->SetActive(true);
}

void SpecialLevelPopup::CloseWith(bool answer) {
  engine::Ref<SpecialLevelPopup> self(this);
  // Calls the base directly, because the override's default answer of false is not wanted here.
  Popup::HidePopup([self, answer] {
    if (!self || self->answered_) return;
    // Set before the handler runs, so a handler that closes the popup again gets no second answer.
    self->answered_ = true;
    if (self->_result) self->_result(answer);
  });
}

// A close without an answer (close button, overlay, code) counts as a skip, so the caller always
// gets its set-up.
void SpecialLevelPopup::HidePopup(std::function<void()> callbackOnComplete) {
  engine::Ref<SpecialLevelPopup> self(this);
  Popup::HidePopup([self, callbackOnComplete] {
    // The closer's own callback runs before the skip answer.
    if (callbackOnComplete) callbackOnComplete();
    if (!self || self->answered_) return;
    self->answered_ = true;
    if (self->_result) self->_result(false);
  });
}
