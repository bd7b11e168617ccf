// The SDK's key-value store.
#include "game/ads_analytics/sdk/ZDataPool.h"

#include <unordered_map>

#include "engine/io/JsonFile.h"
#include "engine/io/SaveGuard.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

ZDataPool::ZDataPool() : file_(DataFile) {
  std::unordered_map<std::string, std::string> loaded;
  const std::filesystem::path path = file_.Path();
  engine::ReadResult read = file_.Read();
  if (read.status == engine::ReadStatus::Error) {
    // Play goes on with an empty store; the file keeps what it holds.
    engine::SaveGuard::Hold(path, read.error);
    held_ = true;
  } else if (read.ok()) {
    auto doc = engine::JsonFile::Parse(read.text);
    if (!doc.ok() || !doc.value.is_object()) {
      engine::JsonFile::MoveAside(path, doc.ok() ? "not a JSON object" : doc.error);
    } else {
      for (auto& [key, value] : doc.value.items())
        if (value.is_string()) loaded[key] = value.get<std::string>();
    }
  }
  cache_.Replace(std::move(loaded));
}

ZDataPool& ZDataPool::Instance() { return ZRun::Current().Get<ZDataPool>(); }

void ZDataPool::SetText(const std::string& key, std::string text) {
  auto hold = cache_.LockMap(key);
  cache_.Set(key, std::move(text));
}

void ZDataPool::SaveData() {
  if (held_) return;  // unreadable at start: never replaced by this run's store
  // One save at a time, so that the last file written holds the latest snapshot.
  std::lock_guard lock(saveMutex_);
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : cache_.Snapshot()) doc[key] = value;
  file_.Save(doc.dump());
}

}  // namespace Zelmar::ZelmarCore
