// LogSendService: the log queue (capacity value 100, so at most 101 envelopes), flushed as one
// batch 15 s after the end of the previous flush on a worker thread. A stop moves the queue to
// the store ("Request_Queue"); a continue puts it back. After a successful post exactly the
// envelopes that were sent are removed (by uuid) from the queue and from the stored queue, and a
// flush's snapshot and removal exclude the stop's save, so nothing is lost or sent twice.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "game/ads_analytics/sdk/DataWrapper.h"
#include "game/ads_analytics/sdk/RepeatAction.h"
#include "game/ads_analytics/sdk/ZQueue.h"

namespace Zelmar::ZelmarAnalytics {

class LogSendService {
 public:
  static constexpr int64_t FlushPeriodMs = 15'000;
  static constexpr const char* RequestQueueKey = "Request_Queue";

  LogSendService();                   // schedules the flush, loads the saved queue, follows stop and continue
  static LogSendService& Instance();  // created once, whichever thread asks first

  void Enqueue(std::shared_ptr<DataWrapper> envelope);
  void FlushQueue();    // one flush (the job's work)
  void SaveRequest();   // stop: the queue into the store
  void LoadRequests();  // continue: the stored queue back, the entry set to null
  std::vector<std::shared_ptr<DataWrapper>> Pending() const { return waitingQueue_.Snapshot(); }
  const std::shared_ptr<ZelmarCore::RepeatAction>& flushing() const { return flushing_; }

 private:
  void RemoveSent(const std::vector<std::shared_ptr<DataWrapper>>& sent);

  ZLimitQueue<std::shared_ptr<DataWrapper>> waitingQueue_{100};
  std::shared_ptr<ZelmarCore::RepeatAction> flushing_;
  std::mutex exchange_;  // flush snapshot and removal vs. stop save and continue load
};

}  // namespace Zelmar::ZelmarAnalytics
