// Documents read ahead: every named document (and those it names) read once, handed to the
// thread that made the prefetch, nothing handed twice or to another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/io/JsonPrefetch.h"

namespace {

struct Library {
  std::map<std::string, nlohmann::json> docs;
  std::mutex mutex;
  std::map<std::string, int> reads;

  std::optional<nlohmann::json> Read(std::string_view path) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // long enough for the owner to overtake
    std::lock_guard lock(mutex);
    ++reads[std::string(path)];
    auto it = docs.find(std::string(path));
    if (it == docs.end()) return std::nullopt;
    return it->second;
  }
};

TEST(JsonPrefetch, NamedDocumentsAreReadOnceAndTakenOnceByTheirOwner) {
  Library lib;
  for (int i = 0; i < 20; ++i) {
    const std::string name = "Prefabs/P" + std::to_string(i);
    lib.docs[name] = {{"value", i}, {"child", {{"$asset", "SO/S" + std::to_string(i)}}}};
    lib.docs["SO/S" + std::to_string(i)] = {{"so", i}};
  }
  nlohmann::json scene = {{"roots", nlohmann::json::array()}};
  for (int i = 0; i < 20; ++i) scene["roots"].push_back({{"prefab", "Prefabs/P" + std::to_string(i)}});
  scene["roots"].push_back({{"prefab", "Prefabs/Missing"}});
  {
    engine::JsonPrefetch ahead(
        scene, [&](std::string_view p) { return lib.Read(p); }, 4);
    EXPECT_EQ(engine::JsonPrefetch::Current(), &ahead);
    // Another thread gets nothing from it.
    std::thread other([&] { EXPECT_FALSE(ahead.Take("Prefabs/P0").has_value()); });
    other.join();
    for (int i = 0; i < 20; ++i) {
      auto doc = ahead.Take("Prefabs/P" + std::to_string(i));
      ASSERT_TRUE(doc.has_value() && doc->has_value()) << i;
      EXPECT_EQ((**doc)["value"], i);
      auto so = ahead.Take("SO/S" + std::to_string(i));  // named by the prefab, read ahead too
      ASSERT_TRUE(so.has_value() && so->has_value()) << i;
      EXPECT_EQ((**so)["so"], i);
    }
    auto missing = ahead.Take("Prefabs/Missing");  // named but unreadable: the reader's answer
    ASSERT_TRUE(missing.has_value());
    EXPECT_FALSE(missing->has_value());
    EXPECT_FALSE(ahead.Take("Prefabs/P3").has_value());       // taken already
    EXPECT_FALSE(ahead.Take("Prefabs/Unnamed").has_value());  // never named
  }
  EXPECT_EQ(engine::JsonPrefetch::Current(), nullptr);
  for (const auto& [path, count] : lib.reads) EXPECT_EQ(count, 1) << path;
  EXPECT_EQ(lib.reads.size(), 41u);
}

TEST(JsonPrefetch, NamesArePrefabAndAssetTextsAtAnyDepth) {
  const nlohmann::json doc = nlohmann::json::parse(R"({
    "roots": [{"prefab": "A", "components": [{"$type": "X", "sprite": {"$asset": "B"}, "prefab": 3}]}],
    "list": [[{"$asset": "C"}]], "other": "D"})");
  EXPECT_EQ(engine::JsonPrefetch::NamedIn(doc), (std::vector<std::string>{"C", "B", "A"}));
}

}  // namespace
