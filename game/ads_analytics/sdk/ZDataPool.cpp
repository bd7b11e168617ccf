// The SDK's key-value store.
#include "game/ads_analytics/sdk/ZDataPool.h"

#include <unordered_map>

#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

ZDataPool::ZDataPool() : file_(DataFile) {
  std::unordered_map<std::string, std::string> loaded;
  if (auto text = file_.Load()) {
    try {
      auto doc = nlohmann::json::parse(*text);
      if (doc.is_object())
        for (auto& [key, value] : doc.items())
          if (value.is_string()) loaded[key] = value.get<std::string>();
    } catch (const std::exception&) {
      loaded.clear();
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
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : cache_.Snapshot()) doc[key] = value;
  file_.Save(doc.dump());
}

}  // namespace Zelmar::ZelmarCore
