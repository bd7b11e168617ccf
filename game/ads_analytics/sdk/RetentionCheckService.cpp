// The retention log.
#include "game/ads_analytics/sdk/RetentionCheckService.h"

#include "game/ads_analytics/sdk/ChainAction.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZLogKinds.h"
#include "game/ads_analytics/sdk/ZPlayerInfoRepo.h"

namespace Zelmar::ZelmarAnalytics {

using namespace ZelmarCore;

// Checks at start-up whether the day has changed since the last recorded start and, if so, queues
// one retention log. Init compares the stored date and then overwrites it; the day count and first
// login date are worked out when the job runs, not when it is queued.
ZDate RetentionCheckService::FirstLoginDate() { return ZPlayerInfoRepo::FirstLoginDate(); }

int RetentionCheckService::Retention() { return std::max(0, ZTime::DaysBetween(FirstLoginDate(), ZTime::Today())); }

void RetentionCheckService::Init() {
  auto& pool = ZDataPool::Instance();
  bool schedule = false;
  {
    // Comparison and overwrite share one key lock, so a second caller using it sees the new date.
    auto hold = pool.LockKey(LatestDateKey);
    auto latest = pool.GetText(LatestDateKey);
    // A missing entry counts as a new day, and so does an unreadable one.
    if (!latest) {
      pool.Save(LatestDateKey, ZPlayerInfoRepo::FirstLogInDateTime());
      schedule = true;
    } else if (auto stored = ZJson::FromText<ZDateTime>(*latest); !stored || ZTime::Today() > stored->LocalDate()) {
      schedule = true;
    }
    pool.Save(LatestDateKey, ZTime::Now());
  }
  if (!schedule) return;
  auto job = std::make_shared<WaitInit>(
      std::make_shared<UnitAction>([] { ZRetentionLog(Retention(), ZTime::DateToString(FirstLoginDate())).Send(); }));
  job->Schedule();
}

}  // namespace Zelmar::ZelmarAnalytics
