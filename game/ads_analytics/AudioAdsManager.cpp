// The audio icon ads.
#include "game/ads_analytics/AudioAdsManager.h"

#include "engine/core/Log.h"
#include "engine/io/SavedNumbers.h"
#include "engine/device/Settings.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Log = engine::Log;
using engine::sdk::AudioAdPlacementType;
using engine::sdk::AudioIconAds;

// Runs the audio icon ad from SDK start to close. Awake registers the handlers, initializes the
// SDK and collects the placement conditions; the placement itself is created once the SDK reports
// that it is ready. Both ShowIconAds overloads then ask the condition, check that an ad is
// available, link the placement to its position and show it. The close handler runs the stored
// callback.
void AudioAdsManager::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("APP_KEY", APP_KEY);
  v.Field("ICON_PLACEMENT_ID", ICON_PLACEMENT_ID);
  v.Field("_iconAnchor", _iconAnchor);
  v.Field("_canvas", _canvas);
}

void AudioAdsManager::Awake() {
  if (APP_KEY.empty()) APP_KEY = engine::Settings::Text("/audioIconAds/appKey");
  if (ICON_PLACEMENT_ID.empty()) ICON_PLACEMENT_ID = engine::Settings::Text("/audioIconAds/iconPlacementId");
  AudioIconAds& sdk = AudioIconAds::Instance();
  // Handlers are added before Initialize, so a result reported during that call is not missed.
  sdk.onInitializationFinished.Add(this, [this] { OnInitialized(); });
  sdk.onInitializationFailed.Add(
      this, [](std::string error) { Log::Error("Audio icon ads initialization failed: " + error); });
  sdk.Initialize(APP_KEY);
  BuildConditions();
}

void AudioAdsManager::BuildConditions() {
  for (IAudioAdsPlacementCondition* c : gameObject().GetComponents<IAudioAdsPlacementCondition>()) {
    const AudioAdPlacementType type = c->AdsType();
    // The first condition found for a type is kept, and later ones are logged and skipped. The map
    // holds plain pointers to components of this same object and does not own them.
    if (_adsPlacementConditions.contains(type)) {
      Log::Info("Double Condition ads type: " + std::string(engine::EnumToName(type)));
      continue;
    }
    _adsPlacementConditions[type] = c;
  }
}

void AudioAdsManager::OnInitialized() {
  engine::sdk::IconAdPlacement* placement = AudioIconAds::Instance().CreateIconPlacement(ICON_PLACEMENT_ID);
  if (placement) {
    placement->onClose.Add(this, [this](engine::sdk::IconCloseReason) {
      // The callback is taken out before it runs, so it runs once per store and may itself call
      // ShowIconAds with a new one without losing it.
      if (auto done = std::exchange(_onComplete, nullptr)) done();
      Log::Info("AudioAdsManager_OnClose");
    });
  }
  Log::Info("Audio icon ads initialization finished");
}

// Searches by id on each call instead of keeping a pointer. The result is null until OnInitialized
// has created the placement, so callers must check it.
engine::sdk::IconAdPlacement* AudioAdsManager::Placement() const {
  return AudioIconAds::Instance().FindPlacement(ICON_PLACEMENT_ID);
}

bool AudioAdsManager::Suitable() const {
  auto it = _adsPlacementConditions.find(AudioAdPlacementType::AudioIcon);
  // A type without a condition counts as suitable; only a condition that refuses blocks the ad.
  if (it == _adsPlacementConditions.end() || it->second->IsSuitable()) return true;
  Log::Info("IconAds is not suitable!");
  return false;
}

void AudioAdsManager::ShowIconAds(const engine::RectTransform& rect, std::function<void()> onClose) {
  // Stored before the checks, replacing any earlier callback. If the show is refused, onClose is
  // not called but stays stored, and the next close of the icon runs it.
  _onComplete = std::move(onClose);
  if (!Suitable()) return;
  engine::sdk::IconAdPlacement* placement = Placement();
  if (!placement || !placement->IsAdAvailable()) return;
  placement->LinkToRect(rect, _canvas.Get(), engine::sdk::IconSizing::Flexible);
  placement->Show();
}

void AudioAdsManager::ShowIconAds() {
  if (!Suitable()) return;
  engine::sdk::IconAdPlacement* placement = Placement();
  engine::sdk::IconAnchor* anchor = _iconAnchor.Get();
  // Needs an anchor as well as a loaded ad; without either it returns and shows nothing.
  if (!placement || !anchor || !placement->IsAdAvailable()) return;
  placement->LinkToAnchor(*anchor);
  placement->Show();
}

void AudioAdsManager::HideIconAds() {
  if (engine::sdk::IconAdPlacement* placement = Placement(); placement && placement->IsPlaying()) placement->Remove();
}

bool AudioAdsManager::IsIconAdsPlaying() const {
  engine::sdk::IconAdPlacement* placement = Placement();
  return placement && placement->IsPlaying();
}

void AudioAdsManager::SetIconAnchor(engine::sdk::IconAnchor* anchor) {
  if (!anchor) {
    Log::Warning("IconAnchor is null!");
    // The previous anchor stays in use.
    return;
  }
  _iconAnchor = anchor;
}

void AudioAdsManager::OnFetchComplete() {
  const auto& values = engine::sdk::RemoteConfig::Instance().AllValues();
  // At throws before the assignment if the key is missing, so the earlier interval, 20 at first,
  // is kept.
  AUDIO_ADS_INTERVAL = engine::ClampToInt(values.At("AUDIO_ADS_INTERVAL").LongValue(), "AUDIO_ADS_INTERVAL");
}

void AudioAdsManager::OnApplicationPause(bool paused) { AudioIconAds::Instance().SetPause(paused); }
