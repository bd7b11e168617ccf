/*
 * Shows the widgets of one type and reports the answer through a stored handler. ShowSpecialPopup
 * must run before the popup closes, since a non-empty _result marks an answer as still owed.
 * Accept and skip pass their Answer call as the close callback, which the HidePopup override runs
 * before its own check, so the default false is sent only while a handler is still waiting.
 */
#include "game/ui/SpecialPopup.h"

#include "game/ads_analytics/AdsManager.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/UIManager.h"

void SpecialPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_titles", _titles);
  v.Field("_icons", _icons);
  v.Field("_acceptBtns", _acceptBtns);
  v.Field("_skipBtns", _skipBtns);
}

void SpecialPopup::Awake() {
  Popup::Awake();
  engine::Ref<SpecialPopup> self(this);
  for (auto& [type, button] : _acceptBtns)
    if (button) button->onClick.Add(this, [this] { Accept(); });
  for (auto& [type, button] : _skipBtns)
    if (button)
      button->onClick.Add(this, [this, self] {
        HidePopup([self] {
          if (self) self->Answer(false);
        });
      });
}

void SpecialPopup::ShowSpecialPopup(SpecialPopupType typePopup, std::function<void(bool)> result) {
  _result = std::move(result);
  _typePopup = typePopup;
  for (auto& [type, go] : _titles)
    if (go) go->SetActive(type == typePopup);
  for (auto& [type, go] : _icons)
    if (go) go->SetActive(type == typePopup);
  for (auto& [type, button] : _acceptBtns)
    if (button) button->gameObject().SetActive(type == typePopup);
  for (auto& [type, button] : _skipBtns)
    if (button) button->gameObject().SetActive(type == typePopup);
}

void SpecialPopup::Answer(bool value) {
  // The handler is taken out and the field emptied before the call, as a moved-from function is
  // not guaranteed to be empty; a second Answer then does nothing.
  auto result = std::move(_result);
  _result = nullptr;
  if (result) result(value);
}

void SpecialPopup::Accept() {
  engine::Ref<SpecialPopup> self(this);
  auto accept = [self] {
    if (!self) return;
    self->HidePopup([self] {
      if (!self) return;
      UIManager* ui = UIManager::Instance();
      // The home popup queue is cleared before the caller hears true.
      if (HomePopupCtrl* queue = ui ? ui->Get<HomePopupCtrl>() : nullptr) queue->ClearQueue();
      self->Answer(true);
    });
  };
  // SpecialLevel hands the accept step to the video call; the other types close at once.
  if (_typePopup != SpecialPopupType::SpecialLevel) {
    accept();
  } else if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowVideo(accept, "PlaySubGameplay");
  }
}

void SpecialPopup::HidePopup(std::function<void()> callbackOnComplete) {
  engine::Ref<SpecialPopup> self(this);
  Popup::HidePopup([self, callbackOnComplete] {
    if (callbackOnComplete) callbackOnComplete();
    if (self && self->_result) self->Answer(false);
  });
}
