// NativeAdsManager: one native overlay ad of the mobile ads SDK, loaded once the SDK has
// started, rendered with the small template, shown, hidden and destroyed on request.
#pragma once

#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/sdk/NativeOverlayAd.h"
#include "game/core/SingletonDontDestroy.h"

class NativeAdsManager : public SingletonDontDestroy<NativeAdsManager> {
  QUIMBEL_COMPONENT(NativeAdsManager, engine::Script)
 public:
  void Fields(engine::FieldVisitor& v) override;

  void LoadAd();  // drops the held ad and loads a new one
  void RenderAd();
  void ShowAd();
  void HideAd();
  void DestroyAd();

  engine::sdk::NativeOverlayAd* ad() const { return _nativeOverlayAd.get(); }

  std::string _adUnitId;  // empty: the unit of the settings

 protected:
  void Awake() override;

 private:
  void OnLoaded(std::shared_ptr<engine::sdk::NativeOverlayAd> ad, std::optional<engine::sdk::LoadAdError> error);

  std::shared_ptr<engine::sdk::NativeOverlayAd> _nativeOverlayAd;
};
