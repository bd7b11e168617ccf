// BannerLogStatistic: banner revenue summed per placement key; every stop posts the sums as one
// batch of banner ad logs on a thread of its own (an empty array when there was none).
#pragma once

#include <optional>
#include <string>

#include "game/ads_analytics/sdk/ZConcurrentDict.h"

namespace Zelmar::ZelmarAnalytics {

struct BannerKey {
  std::string AdWhere, AdPrecision, AdCountry, AdNetwork, AdMediation;
  bool operator==(const BannerKey&) const = default;
};
struct BannerKeyHash {
  std::size_t operator()(const BannerKey& k) const;
};
struct BannerValue {
  double AdRev = 0.0;
  std::optional<double> AdLtv;
};

class BannerLogStatistic {
 public:
  BannerLogStatistic();  // follows the stop event
  static BannerLogStatistic& Instance();

  void Log(const std::string& adWhere, const std::string& adPrecision, const std::string& adCountry, double adRev,
           const std::string& adNetwork, const std::string& adMediation, std::optional<double> adLtv);
  std::optional<BannerValue> ValueOf(const BannerKey& key) const { return cache_.Get(key); }
  void OnStop();  // takes the sums and posts them

 private:
  ZelmarCore::ZConcurrentDict<BannerKey, BannerValue, BannerKeyHash> cache_;
};

}  // namespace Zelmar::ZelmarAnalytics
