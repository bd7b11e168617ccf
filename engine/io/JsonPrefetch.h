// JsonPrefetch: the JSON documents a document names ("prefab" and "$asset" texts), and those
// they name in turn, parsed on worker threads while the thread that made it builds from them.
// Only that thread takes documents from it; a document it asks for before a worker reached it
// is parsed by itself. The destructor waits for the workers.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class JsonPrefetch {
 public:
  using Reader = std::function<std::optional<nlohmann::json>(std::string_view path)>;

  JsonPrefetch(const nlohmann::json& doc, Reader read, int threads);
  ~JsonPrefetch();
  JsonPrefetch(const JsonPrefetch&) = delete;
  JsonPrefetch& operator=(const JsonPrefetch&) = delete;

  // The document at the path when it was named (waiting for a worker that is parsing it);
  // none when it was not named or was taken already.
  std::optional<std::optional<nlohmann::json>> Take(std::string_view path);

  // The prefetch the calling thread made and that is still alive, if any.
  static JsonPrefetch* Current();

  // Every "prefab" and "$asset" text in the document.
  static std::vector<std::string> NamedIn(const nlohmann::json& doc);

 private:
  enum class State { Queued, Parsing, Done, Taken };
  struct Entry {
    State state = State::Queued;
    std::optional<nlohmann::json> doc;
  };

  void Work();
  void Queue(const nlohmann::json& doc);  // with mutex_ held
  void Parsed(const std::string& path, std::optional<nlohmann::json> doc);

  Reader read_;
  std::thread::id owner_;
  JsonPrefetch* previous_ = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::deque<std::string> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
