/*
 * Collects the asset paths a JSON document names and hands them to workers, which parse them and
 * queue whatever those documents name in turn. entries_ holds a state per path and queue_ the
 * paths waiting for a worker; mutex_ guards both, and changed_ wakes workers and owner alike. Take
 * gives a path's document out once.
 */
#include "engine/io/JsonPrefetch.h"

#include <utility>

namespace engine {
namespace {
thread_local JsonPrefetch* current = nullptr;

void Collect(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // A name key holding an object or array is searched like other values; strings under other
      // keys are ignored.
      if ((it.key() == "prefab" || it.key() == "$asset") && it->is_string()) out.push_back(it->get<std::string>());
      else Collect(*it, out);
    }
  } else if (j.is_array()) {
    for (const auto& e : j) Collect(e, out);
  }
}
}  // namespace

std::vector<std::string> JsonPrefetch::NamedIn(const nlohmann::json& doc) {
  std::vector<std::string> names;
  Collect(doc, names);
  return names;
}

JsonPrefetch::JsonPrefetch(const nlohmann::json& doc, Reader read, int threads)
    : read_(std::move(read)), owner_(std::this_thread::get_id()), previous_(current) {
  current = this;
  std::size_t named = 0;
  {
    std::lock_guard lock(mutex_);
    Queue(doc);
    named = queue_.size();
  }
  // At most one worker per distinct name in doc: two names and eight threads start two workers,
  // and names found later share them.
  for (int i = 0; i < threads && static_cast<std::size_t>(i) < named; ++i) workers_.emplace_back([this] { Work(); });
}

JsonPrefetch::~JsonPrefetch() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (auto& w : workers_) w.join();
  current = previous_;
}

JsonPrefetch* JsonPrefetch::Current() { return current; }

void JsonPrefetch::Queue(const nlohmann::json& doc) {
  for (std::string& name : NamedIn(doc)) {
    // Entries are never erased, so a path named twice, or by documents that name each other, is
    // parsed once.
    if (entries_.count(name)) continue;
    entries_.emplace(name, Entry{});
    queue_.push_back(std::move(name));
  }
}

void JsonPrefetch::Parsed(const std::string& path, std::optional<nlohmann::json> doc) {
  {
    std::lock_guard lock(mutex_);
    // Nested names are queued under the same lock that sets Done, so the owner can't take this
    // document before its names are known.
    if (doc) Queue(*doc);
    Entry& e = entries_[path];
    e.doc = std::move(doc);
    e.state = State::Done;
  }
  changed_.notify_all();
}

void JsonPrefetch::Work() {
  for (;;) {
    std::string path;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      path = std::move(queue_.front());
      queue_.pop_front();
      Entry& e = entries_[path];
      if (e.state != State::Queued) continue;  // the owner parsed it already
      e.state = State::Parsing;
    }
    Parsed(path, read_(path));
  }
}

std::optional<std::optional<nlohmann::json>> JsonPrefetch::Take(std::string_view path) {
  if (std::this_thread::get_id() != owner_) return std::nullopt;
  std::unique_lock lock(mutex_);
  auto it = entries_.find(path);
  if (it == entries_.end() || it->second.state == State::Taken) return std::nullopt;
  // Inserting into a std::map leaves references valid, so e survives the unlocked read and the
  // names workers add meanwhile.
  Entry& e = it->second;
  if (e.state == State::Queued) {  // no worker reached it yet: parsed here
    e.state = State::Parsing;
    lock.unlock();
    std::optional<nlohmann::json> doc = read_(path);
    lock.lock();
    if (doc) Queue(*doc);
    e.state = State::Taken;
    lock.unlock();
    changed_.notify_all();
    return doc;
  }
  changed_.wait(lock, [&] { return e.state == State::Done; });
  e.state = State::Taken;
  return std::move(e.doc);
}

}  // namespace engine
