// StopPostStore: the stop-time posts (the play-time log, the banner batch, the stop action log),
// each run on a thread of its own. A post that the end of the run cancels before its answer came
// is kept in the SDK's store under "Stop_Posts" and the store's file is saved at once; the next
// start posts every kept one again, each on its own thread, and removes it once that post has
// ended, whatever its answer. Only a post cancelled again stays, for the start after; a post
// that ended is never sent again.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/ads_analytics/sdk/DataWrapper.h"

namespace Zelmar::ZelmarAnalytics {

class StopPostStore {
 public:
  enum class Kind { Log, Batch };  // one envelope alone, or a batch of envelopes
  static constexpr const char* StoreKey = "Stop_Posts";

  // Posts on a new thread; what names the post in the warning when it fails.
  static void Start(Kind kind, std::vector<std::shared_ptr<DataWrapper>> envelopes, std::string what);
  // At start: posts again what an earlier run kept.
  static void SendKept();
  static std::size_t KeptCount();
};

}  // namespace Zelmar::ZelmarAnalytics
