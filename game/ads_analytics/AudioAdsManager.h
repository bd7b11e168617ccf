// AudioAdsManager: starts the audio icon-ad SDK, creates the icon placement, shows it over a
// rectangle or at the icon anchor when its placement condition allows, removes it, and passes
// the app's pause state on.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sdk/AudioIconAds.h"
#include "game/ads_analytics/IAudioAdsPlacementCondition.h"
#include "game/core/SingletonDontDestroy.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

class AudioAdsManager : public SingletonDontDestroy<AudioAdsManager> {
  QUIMBEL_COMPONENT(AudioAdsManager, engine::Script)
 public:
  void Fields(engine::FieldVisitor& v) override;

  // Keeps onClose for the icon's close, then shows the icon centred in the rectangle if allowed.
  void ShowIconAds(const engine::RectTransform& rect, std::function<void()> onClose);
  void ShowIconAds();  // at the icon anchor; onClose is left as it was
  void HideIconAds();  // removes a playing icon ad
  bool IsIconAdsPlaying() const;
  void SetIconAnchor(engine::sdk::IconAnchor* anchor);  // a missing anchor is refused
  // Bindable to the fetch's done event: the remote interval; throws when the key is missing.
  virtual void OnFetchComplete();

  int AUDIO_ADS_INTERVAL = 20;  // seconds between the screens' offers; in memory only
  // Empty key and id are taken from the settings when the component wakes.
  std::string APP_KEY, ICON_PLACEMENT_ID;
  engine::Ref<engine::sdk::IconAnchor> _iconAnchor;
  engine::Ref<engine::Canvas> _canvas;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void BuildConditions();
  void OnInitialized();
  bool Suitable() const;  // false after logging when the icon's condition refuses
  engine::sdk::IconAdPlacement* Placement() const;

  std::map<engine::sdk::AudioAdPlacementType, IAudioAdsPlacementCondition*> _adsPlacementConditions;
  std::function<void()> _onComplete;
};
