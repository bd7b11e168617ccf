// The remote-configuration handle.
#include "game/ads_analytics/FirebaseRemoteConfigHandle.h"

#include <chrono>
#include <exception>

#include <date/date.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Preferences.h"
#include "engine/io/SavedNumbers.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/ads_analytics/AdMobBanner.h"
#include "game/ads_analytics/AdsManager.h"

using engine::sdk::RemoteConfig;

// Takes the remote configuration from dependency status to live ad settings through a chain of
// asynchronous steps: defaults, fetch, activation, then copy and notify. Each continuation holds a
// reference and tests it, because the component may be gone when the step completes.
// FetchRemoteConfig depends on the app flag that InitSdkFirebase sets, so a call made before a
// good status does nothing.
void FirebaseRemoteConfigHandle::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("onFetchRemoteConfigDone", onFetchRemoteConfigDone);
}

void FirebaseRemoteConfigHandle::InitSdkFirebase(engine::sdk::DependencyStatus status) {
  dependencyStatus = status;
  if (status != engine::sdk::DependencyStatus::Available) {
    engine::Log::Error("Could not resolve all analytics dependencies: {}. The analytics SDK is not safe to use here.",
                       static_cast<int>(status));
    return;
  }
  app = true;
  engine::Ref<FirebaseRemoteConfigHandle> self(this);
  // The fetch starts from the continuation, so it cannot overtake the setting of the defaults.
  RemoteConfig::Instance().SetDefaultsAsync({}).ContinueWith([self](const engine::Task<void>&) {
    if (FirebaseRemoteConfigHandle* h = self.Get()) h->FetchRemoteConfig(h->onFetchRemoteConfigDone);
  });
}

void FirebaseRemoteConfigHandle::FetchRemoteConfig(const engine::BoundEvent& done) {
  if (!app) return;
  engine::Ref<FirebaseRemoteConfigHandle> self(this);
  RemoteConfig::Instance()
      .FetchAsync(std::chrono::seconds(0))
      .ContinueWith([self, event = done](const engine::Task<void>& t) {
        t.state()->observed = true;  // a failed fetch shows in the information record
        FirebaseRemoteConfigHandle* h = self.Get();
        if (!h) return;
        engine::sdk::ConfigInfo info = RemoteConfig::Instance().Info();
        // Any other status ends the chain here: nothing is activated or copied, and the event is
        // not invoked.
        if (info.lastFetchStatus != engine::sdk::LastFetchStatus::Success) return;
        RemoteConfig::Instance().ActivateAsync().ContinueWith([self, event, info](const engine::Task<bool>& a) {
          a.state()->observed = true;
          if (FirebaseRemoteConfigHandle* h2 = self.Get()) h2->CopyAndNotify(event, info);
        });
      });
}

void FirebaseRemoteConfigHandle::CopyAndNotify(const engine::BoundEvent& done, engine::sdk::ConfigInfo info) {
  // The settings and the listeners save preferences key by key: the file is written once, at the end.
  engine::Preferences::SaveBatch saves;
  try {
    // A missing key throws out of the copy. Settings written before that key keep their new
    // values, later ones keep their old values, and the listeners are not called.
    CopyAdSettings();
  } catch (const std::exception& e) {
    engine::Log::Error("Remote config copy stopped: {}", e.what());
    return;
  }
  // Listeners run after the copy, so they already see the new ad settings.
  done.Invoke(RemoteConfig::Instance().AllValues());
  auto t = date::floor<std::chrono::milliseconds>(info.fetchTime);
  engine::Log::Info("Remote data loaded and ready (last fetch time {0}).", date::format("%FT%TZ", t));
}

void FirebaseRemoteConfigHandle::CopyAdSettings() {
  const engine::sdk::ConfigValues& values = RemoteConfig::Instance().AllValues();
  AdsManager::SetADS_INTERVAL(engine::ClampToInt(values.At("ADS_INTERVAL").LongValue(), "ADS_INTERVAL"));
  AdsManager::SetRESUME_ADS(values.At("RESUME_ADS").BooleanValue());
  AdsManager::SetRESUME_INTER(values.At("RESUME_INTER").BooleanValue());
  AdsManager::SetCOLLAP_BANNER_ADMOB(values.At("COLLAP_BANNER_ADMOB").BooleanValue());
  AdsManager::SetRESET_INTERVAL_BEFORE_REWARD(values.At("RESET_INTERVAL_BEFORE_REWARD").BooleanValue());
  AdMobBanner::SetTIME_RELOAD_COLLAP_AD(
      engine::ClampToInt(values.At("TIME_RELOAD_COLLAP_AD").LongValue(), "TIME_RELOAD_COLLAP_AD"));
}

void FirebaseRemoteConfigHandle::OnFetchRemoteConfigDone() { engine::Log::Info("fetch remote config done !"); }
