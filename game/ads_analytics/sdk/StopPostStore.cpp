// The stop-time posts and the ones kept for the next start.
#include "game/ads_analytics/sdk/StopPostStore.h"

#include <mutex>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/BatchWrapper.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZRun.h"
#include "game/ads_analytics/sdk/ZSdkException.h"

namespace Zelmar::ZelmarAnalytics {

using namespace ZelmarCore;

namespace {

using Envelopes = std::vector<std::shared_ptr<DataWrapper>>;

// Posts envelopes on separate threads and saves those that the end of the run cuts off, so that a
// later run can post them. Start calls Keep only when ZSdkCancelled comes out of the post;
// SendKept reads the saved records, posts each usable one and has Remove delete it by id once that
// post has ended. KeptMutex guards the stored JSON array but is not held during a post, so a slow
// answer blocks no other thread's bookkeeping.
struct KeptSlot {
  std::mutex mutex;  // read, change and save of the entry, one at a time
};
std::mutex& KeptMutex() { return ZRun::Current().Get<KeptSlot>().mutex; }

void Post(StopPostStore::Kind kind, const Envelopes& envelopes) {
  if (kind == StopPostStore::Kind::Log) {
    // A Log post sends the first envelope alone, and an empty list sends nothing.
    if (!envelopes.empty()) envelopes.front()->Send();
  } else {
    BatchWrapper(envelopes).Send();
  }
}

// The kept list (an empty one when absent or unreadable); the caller holds KeptMutex.
ojson ReadKept() {
  auto text = ZDataPool::Instance().GetText(StopPostStore::StoreKey);
  if (!text) return ojson::array();
  try {
    ojson list = ojson::parse(*text);
    // Valid JSON that is not an array falls through to the same error and empty list as text that
    // does not parse.
    if (list.is_array()) return list;
  } catch (const std::exception&) {
  }
  engine::Log::Error("The kept stop-time posts are unreadable and are dropped");
  return ojson::array();
}

void WriteKept(const ojson& list) {
  auto& pool = ZDataPool::Instance();
  pool.SetText(StopPostStore::StoreKey, list.dump());
  // Keep runs while the run is ending, so the record must reach the file now and not wait for a
  // later save.
  pool.SaveData();
}

void Keep(StopPostStore::Kind kind, const Envelopes& envelopes) {
  ojson record = ojson::object();
  // Remove finds the record by this id, since other posts' threads may have changed the list and
  // an index would no longer fit.
  record["id"] = NewGuid();
  record["kind"] = kind == StopPostStore::Kind::Log ? "log" : "batch";
  record["envelopes"] = ojson::array();
  for (auto& e : envelopes) record["envelopes"].push_back(e->ToJson());
  std::lock_guard lock(KeptMutex());
  ojson list = ReadKept();
  list.push_back(std::move(record));
  WriteKept(list);
}

void Remove(const std::string& id) {
  std::lock_guard lock(KeptMutex());
  ojson list = ReadKept();
  // Entries that are not objects are left out whichever id was asked for, and an object without an
  // id counts as having an empty one.
  ojson kept = ojson::array();
  for (auto& record : list)
    if (record.is_object() && record.value("id", std::string()) != id) kept.push_back(record);
  WriteKept(kept);
}

}  // namespace

void StopPostStore::Start(Kind kind, std::vector<std::shared_ptr<DataWrapper>> envelopes, std::string what) {
  ZRun::Current().StartThread([kind, envelopes = std::move(envelopes), what = std::move(what)] {
    try {
      Post(kind, envelopes);
    } catch (const ZSdkCancelled&) {
      Keep(kind, envelopes);
      engine::Log::Warning("{}: cut off by the end of the run, kept and sent at the next start", what);
    } catch (...) {
      engine::Log::Warning("{} could not be sent: {}", what, engine::CaughtText());
    }
  });
}

void StopPostStore::SendKept() {
  ojson list;
  {
    // The lock must end with the read: Remove takes the same non-recursive mutex and is called
    // below, on this thread as well as on the new ones.
    std::lock_guard lock(KeptMutex());
    list = ReadKept();
  }
  for (auto& record : list) {
    const std::string id = record.is_object() ? record.value("id", std::string()) : std::string();
    Envelopes envelopes;
    if (record.is_object() && record.contains("envelopes") && record["envelopes"].is_array())
      for (auto& item : record["envelopes"])
        if (auto envelope = DataWrapper::FromJson(item)) envelopes.push_back(std::move(envelope));
    // A missing or unknown kind is treated as Log.
    const Kind kind = record.is_object() && record.value("kind", std::string()) == "batch" ? Kind::Batch : Kind::Log;
    if (id.empty() || envelopes.empty()) {
      engine::Log::Error("A kept stop-time post is unreadable and is dropped");
      Remove(id);
      continue;
    }
    ZRun::Current().StartThread([kind, envelopes = std::move(envelopes), id] {
      try {
        Post(kind, envelopes);
      } catch (const ZSdkCancelled&) {
        // Returning skips Remove, so the record stays stored under its old id and needs no second
        // Keep.
        return;  // cut off again: kept for the next start
      } catch (...) {
        engine::Log::Warning("A kept stop-time post could not be sent again and is dropped: {}", engine::CaughtText());
      }
      Remove(id);
    });
  }
}

std::size_t StopPostStore::KeptCount() {
  std::lock_guard lock(KeptMutex());
  return ReadKept().size();
}

}  // namespace Zelmar::ZelmarAnalytics
