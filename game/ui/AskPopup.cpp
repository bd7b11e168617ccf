/*
 * Asks a question and hands the answer to the callback stored by ShowPopup. Every button ends in
 * Answer, which uses the callback up, so one opening gives at most one answer.
 */
#include "game/ui/AskPopup.h"

#include "game/ads_analytics/AudioAdsManager.h"

void AskPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_title", _title);
  v.Field("_okBtn", _okBtn);
  v.Field("_contentByMrecs", _contentByMrecs);
}

void AskPopup::Awake() {
  Popup::Awake();
  engine::Ref<AskPopup> self(this);
  if (_okBtn) {
    _okBtn->onClick.Add(this, [self] {
      if (self)
        self->HidePopup([self] {
          if (self) self->Answer(true);
        });
    });
  }
  // Added after the base's close handler: the dialog starts closing, then answers at once.
  engine::BindClick(HideBtn(), this, &AskPopup::Answer, false);
  engine::BindClick(OverlayBtn(), this, &AskPopup::Answer, false);
}

void AskPopup::Answer(bool value) {
  // Taken out and cleared before the call, so a further tap finds nothing to run, and a callback
  // that reopens the dialog can store a new one without losing it.
  auto result = std::move(_result);
  _result = nullptr;
  if (result) result(value);
}

void AskPopup::ShowPopup(std::optional<std::string> text, std::function<void(bool)> result,
                         std::function<void()> callOnDone) {
  // An empty string still replaces the question; only nullopt keeps it.
  if (text && _title) _title->SetText(*text);
  _result = std::move(result);
  AudioAdsManager* audioAds = AudioAdsManager::Instance();
  if (audioAds && audioAds->IsIconAdsPlaying()) {
    MrecLayout::Apply(_contentByMrecs, false);
  } else {
    MrecLayout::ShowAd(_contentByMrecs);
  }
  Popup::ShowPopup(std::move(callOnDone));
}

void AskPopup::HidePopup(std::function<void()> callbackOnComplete) {
  // The ad is hidden in the completion handler, so it stays up through the exit animation.
  Popup::HidePopup([callbackOnComplete] {
    if (callbackOnComplete) callbackOnComplete();
    MrecLayout::HideAd();
  });
}
