// The log queue and its flush.
#include "game/ads_analytics/sdk/LogSendService.h"

#include <unordered_set>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/BatchWrapper.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZGameObj.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarAnalytics {

using namespace ZelmarCore;

namespace {
// Holds log envelopes in a bounded memory queue and moves them to the server in batches, or to the
// data pool when the game stops. A repeating job calls FlushQueue, which copies the queue, posts
// the copy without holding exchange_ and lets RemoveSent take out what was sent. SaveRequest and
// LoadRequests carry the queue to and from one stored JSON array. Enqueue does not take exchange_,
// so logging never waits for these moves.
struct ServiceSlot {
  std::once_flag once;
  std::unique_ptr<LogSendService> service;
};

ojson ListJson(const std::vector<std::shared_ptr<DataWrapper>>& list) {
  ojson out = ojson::array();
  for (auto& e : list) out.push_back(e->ToJson());
  return out;
}
}  // namespace

LogSendService& LogSendService::Instance() {
  auto& slot = ZRun::Current().Get<ServiceSlot>();
  std::call_once(slot.once, [&] { slot.service = std::make_unique<LogSendService>(); });
  return *slot.service;
}

LogSendService::LogSendService() {
  // The lambda runs later, from the job pump. Calling Instance() directly in this constructor
  // would re-enter the call_once that is still building the service.
  flushing_ = std::make_shared<RepeatAction>([] { LogSendService::Instance().FlushQueue(); }, FlushPeriodMs);
  flushing_->Schedule();
  LoadRequests();
  ZGameObj::OnGameStop().Add([this] { SaveRequest(); });
  ZGameObj::OnGameContinue().Add([this] { LoadRequests(); });
}

void LogSendService::Enqueue(std::shared_ptr<DataWrapper> envelope) { waitingQueue_.Enqueue(std::move(envelope)); }

void LogSendService::FlushQueue() {
  std::vector<std::shared_ptr<DataWrapper>> batch;
  {
    std::lock_guard lock(exchange_);
    // The batch is a copy and the envelopes stay queued during the post, so a failed send has
    // nothing to put back.
    batch = waitingQueue_.Snapshot();
  }
  if (batch.empty()) return;
  try {
    BatchWrapper(batch).Send();
  } catch (...) {
    engine::Log::Warning("Sending {} logs failed, they are kept for the next flush: {}", batch.size(),
                         engine::CaughtText());
    return;
  }
  RemoveSent(batch);
}

// Searches both memory and store, because a stop during the post may have moved the envelopes.
// They are matched by uuid, not by pointer, since a reload creates new objects. If A and B were
// sent while C arrived, C stays.
void LogSendService::RemoveSent(const std::vector<std::shared_ptr<DataWrapper>>& sent) {
  std::unordered_set<std::string> ids;
  for (auto& e : sent) ids.insert(e->uuid);
  std::lock_guard lock(exchange_);
  waitingQueue_.RemoveIf([&](const std::shared_ptr<DataWrapper>& e) { return ids.contains(e->uuid); });
  auto& pool = ZDataPool::Instance();
  // The key lock is taken after exchange_, as in LoadRequests; code taking them in the opposite
  // order could deadlock.
  auto hold = pool.LockKey(RequestQueueKey);
  auto text = pool.GetText(RequestQueueKey);
  if (!text) return;
  try {
    auto stored = ojson::parse(*text);
    if (!stored.is_array()) return;
    ojson kept = ojson::array();
    for (auto& item : stored) {
      auto envelope = DataWrapper::FromJson(item);
      // An entry that cannot be decoded is kept, as nothing shows that it was sent.
      if (!envelope || !ids.contains(envelope->uuid)) kept.push_back(item);
    }
    if (kept.size() != stored.size()) pool.SetText(RequestQueueKey, kept.dump());
  } catch (const std::exception& e) {
    engine::Log::Error("The saved log queue is unreadable, sent logs stay in it: {}", e.what());
  }
}

void LogSendService::SaveRequest() {
  std::lock_guard lock(exchange_);
  auto list = waitingQueue_.Clear();
  ZDataPool::Instance().SetText(RequestQueueKey, ListJson(list).dump());
}

void LogSendService::LoadRequests() {
  std::lock_guard lock(exchange_);
  auto& pool = ZDataPool::Instance();
  auto hold = pool.LockKey(RequestQueueKey);
  auto text = pool.GetText(RequestQueueKey);
  if (!text) return;
  try {
    auto stored = ojson::parse(*text);
    if (stored.is_array()) {
      std::vector<std::shared_ptr<DataWrapper>> loaded;
      for (auto& item : stored)
        if (auto envelope = DataWrapper::FromJson(item)) loaded.push_back(std::move(envelope));
      waitingQueue_.EnqueueAll(std::move(loaded));
    }
  } catch (const std::exception& e) {
    engine::Log::Error("The saved log queue is unreadable and is dropped: {}", e.what());
  }
  // Reached after a parse failure too, so bad text is reported once and loaded envelopes are not
  // loaded again. "null" parses to a non-array, which the next load skips.
  pool.SetText(RequestQueueKey, "null");
}

}  // namespace Zelmar::ZelmarAnalytics
