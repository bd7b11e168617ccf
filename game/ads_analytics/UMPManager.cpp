// The consent flow.
#include "game/ads_analytics/UMPManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"
#include "engine/device/Settings.h"

using engine::sdk::Consent;

namespace {
// Carries consent from InitUMP to the callback that lets ads start. The update request answers
// into OnConsentInfoUpdated, which on success runs the form step between the pause and resume
// actions. Instance() finds the component through a run-local slot, which is filled in Awake.
struct Slot {
  engine::Ref<UMPManager> instance;
};
}  // namespace

UMPManager* UMPManager::Instance() { return engine::RunLocal<Slot>().instance.Get(); }

void UMPManager::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_isDebug", _isDebug);
  v.Field("_testDeviceIds", _testDeviceIds);
}

void UMPManager::Awake() {
  engine::RunLocal<Slot>().instance = this;
  engine::KeepAcrossScenes(&gameObject());
  _isDebug = _isDebug || engine::Settings::Flag("/debug/consent");
}

void UMPManager::InitUMP(std::function<void()> callback, std::function<void()> pauseFunc,
                         std::function<void()> resumeFunc) {
  _callback = std::move(callback);
  _pauseFunc = std::move(pauseFunc);
  _resumeFunc = std::move(resumeFunc);
  Init();
}

void UMPManager::Init() {
  engine::sdk::ConsentRequestParameters p;
  p.tagForUnderAgeOfConsent = false;
  if (_isDebug) {
    p.debugGeographyEea = true;
    p.testDeviceHashedIds = _testDeviceIds;
  }
  // The consent answer may arrive after the component is destroyed; the Ref then gives null and no
  // stored action runs.
  engine::Ref<UMPManager> self(this);
  Consent::Instance().Update(p, [self](std::optional<engine::sdk::FormError> e) {
    if (UMPManager* m = self.Get()) m->OnConsentInfoUpdated(e);
  });
}

void UMPManager::OnConsentInfoUpdated(std::optional<engine::sdk::FormError> error) {
  if (error) {
    // A failed update skips the form, and with it the pause, but still runs the callback.
    if (_callback) _callback();
    return;
  }
  if (_pauseFunc) _pauseFunc();
  engine::Ref<UMPManager> self(this);
  Consent::Instance().LoadAndShowConsentFormIfRequired([self](std::optional<engine::sdk::FormError> formError) {
    UMPManager* m = self.Get();
    if (!m) return;
    // Resume comes before the callback and on every form result, so the earlier pause is undone
    // even when ads may not start.
    if (m->_resumeFunc) m->_resumeFunc();
    // A form error runs the callback whatever the consent state. Without an error, CanRequestAds()
    // decides: if it is false, the game resumes and the callback is not run.
    if ((formError || Consent::Instance().CanRequestAds()) && m->_callback) m->_callback();
  });
}

void UMPManager::PauseGame() {
  if (_pauseFunc) _pauseFunc();
}

void UMPManager::ResumeGame() {
  if (_resumeFunc) _resumeFunc();
}
