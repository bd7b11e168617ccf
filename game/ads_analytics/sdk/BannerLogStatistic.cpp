// Banner revenue sums.
#include "game/ads_analytics/sdk/BannerLogStatistic.h"

#include <functional>
#include <mutex>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/BatchWrapper.h"
#include "game/ads_analytics/sdk/StopPostStore.h"
#include "game/ads_analytics/sdk/ZGameObj.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarAnalytics {

using namespace ZelmarCore;

// Adds up banner revenue per placement key and hands the totals over when the game stops. Log
// folds each call into cache_, and OnStop, hooked to the stop event by the constructor, empties
// cache_ into one batch for StopPostStore. The hash mixes the same five strings that key equality
// compares, so equal keys hash alike.
std::size_t BannerKeyHash::operator()(const BannerKey& k) const {
  std::hash<std::string> h;
  std::size_t seed = 0;
  for (const std::string* s : {&k.AdWhere, &k.AdPrecision, &k.AdCountry, &k.AdNetwork, &k.AdMediation})
    seed ^= h(*s) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  return seed;
}

namespace {
struct StatSlot {
  std::once_flag once;
  std::unique_ptr<BannerLogStatistic> stat;
};
}  // namespace

BannerLogStatistic& BannerLogStatistic::Instance() {
  auto& slot = ZRun::Current().Get<StatSlot>();
  // Concurrent first callers build one object per slot, so only one stop handler is registered for
  // it.
  std::call_once(slot.once, [&] { slot.stat = std::make_unique<BannerLogStatistic>(); });
  return *slot.stat;
}

BannerLogStatistic::BannerLogStatistic() {
  // The handler holds a raw this, so the object must still exist whenever the stop event fires.
  ZGameObj::OnGameStop().Add([this] { OnStop(); });
}

void BannerLogStatistic::Log(const std::string& adWhere, const std::string& adPrecision, const std::string& adCountry,
                             double adRev, const std::string& adNetwork, const std::string& adMediation,
                             std::optional<double> adLtv) {
  BannerKey key{adWhere, adPrecision, adCountry, adNetwork, adMediation};
  cache_.Compute(key, [&](std::optional<BannerValue> current) {
    BannerValue v = current.value_or(BannerValue{});
    v.AdRev += adRev;
    // Revenue is summed but the LTV is replaced: calls with 0.25 and LTV 1.5, then 0.5 without
    // LTV, leave 0.75 and 1.5.
    if (adLtv) v.AdLtv = adLtv;
    return std::optional<BannerValue>(v);
  });
}

void BannerLogStatistic::OnStop() {
  MessageBatch batch;
  for (auto& key : cache_.Keys()) {
    // Remove both reads and clears the sum, so a later Log for this key starts from zero and no
    // revenue is posted twice.
    auto value = cache_.Remove(key);
    if (!value) continue;
    batch.Add(ZAdLog(AdType::Banner, key.AdWhere, 0, key.AdPrecision, key.AdCountry, value->AdRev, key.AdNetwork,
                     key.AdMediation, value->AdLtv));
  }
  StopPostStore::Start(StopPostStore::Kind::Batch, batch.Envelopes(), "The banner revenue logs");
}

}  // namespace Zelmar::ZelmarAnalytics
