// The stored A/B answer.
#include "game/ads_analytics/sdk/ZConfigRepo.h"

#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
// One answer for the current run. The mutex guards the optional, which stays empty until the first
// read or save.
struct RepoState {
  std::mutex mutex;
  std::optional<ConfigResponse> answer;
};
RepoState& S() { return ZRun::Current().Get<RepoState>(); }

// The caller must hold s.mutex, since this may fill the answer and returns a reference into it.
// Answer() copies the result while its lock is still held.
const ConfigResponse& LoadedLocked(RepoState& s) {
  if (s.answer) return *s.answer;
  auto& pool = ZDataPool::Instance();
  if (auto text = pool.GetText(ZConfigRepo::Key)) {
    try {
      s.answer = ConfigResponse::Parse(*text);
    } catch (const std::exception& e) {
      engine::Log::Warning("The stored A/B configuration is unreadable, the default is used: {}", e.what());
    }
  }
  // Reached both when the key is absent and when its text fails to parse. In the second case the
  // unreadable text is overwritten, so the warning does not come back on the next start.
  if (!s.answer) {
    s.answer = ConfigResponse{};
    pool.SetText(ZConfigRepo::Key, s.answer->ToStoredText());
  }
  return *s.answer;
}
}  // namespace

ConfigResponse ZConfigRepo::Answer() {
  std::lock_guard lock(S().mutex);
  return LoadedLocked(S());
}
nlohmann::ordered_json ZConfigRepo::Configs() { return Answer().configs; }
nlohmann::ordered_json ZConfigRepo::NonTestConfigs() { return Answer().NonTestConfigs(); }
nlohmann::ordered_json ZConfigRepo::TestingConfigs() { return Answer().TestingConfigs(); }
std::string ZConfigRepo::RunningAbTesting() { return Answer().runningAbTesting; }
std::map<std::string, bool> ZConfigRepo::CampaignMeta() { return Answer().campaignMeta; }

void ZConfigRepo::Save(const ConfigResponse& answer) {
  // One lock spans both writes, so the answer in memory and the stored text change together for
  // other users of this class.
  std::lock_guard lock(S().mutex);
  S().answer = answer;
  ZDataPool::Instance().SetText(Key, answer.ToStoredText());
}

}  // namespace Zelmar::ZelmarCore
