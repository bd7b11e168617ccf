// MrecBanner: a medium-rectangle banner of the mobile ads SDK, gated by the placement condition
// on its object; paid impressions go to analytics and attribution.
#pragma once

#include <memory>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/sdk/BannerView.h"
#include "game/ads_analytics/IAdsCondition.h"
#include "game/core/SingletonDontDestroy.h"

class MrecBanner : public SingletonDontDestroy<MrecBanner> {
  QUIMBEL_COMPONENT(MrecBanner, engine::Script)
 public:
  void Fields(engine::FieldVisitor& v) override;

  // False when the condition refuses; else creates the view if needed and loads an ad.
  bool LoadAd(engine::sdk::AdPosition position);
  void LoadAd(int x, int y);  // the view's top-left corner at x, y units; no condition result
  void DestroyBannerView();

  engine::sdk::BannerView* bannerView() const { return _bannerView.get(); }
  const std::string& adUnitId() const { return _adUnitId; }

  // Empty id and an unset debug switch are taken from the settings when the component wakes.
  std::string ANDROID_AD_UNIT_ID, IOS_AD_UNIT_ID;
  bool IsDebug = false;

 protected:
  void Awake() override;

 private:
  void CreateBannerView(engine::sdk::AdPosition position);
  void CreateBannerView(int x, int y);
  void Subscribe();
  void LogAdImpression(const engine::sdk::AdValue& adValue);

  std::string _adUnitId;
  std::shared_ptr<engine::sdk::BannerView> _bannerView;
  IAdsCondition* _adsCondition = nullptr;
};
