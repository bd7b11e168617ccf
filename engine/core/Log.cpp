/*
 * Sends each log text to a colored stderr logger and then to the captures alive at that moment.
 * The console level filters only the first path, so a capture still gets an info record while the
 * console shows errors alone. Captures enter and leave a shared list in their constructor and
 * destructor. Two locks are taken in a fixed order: the list's mutex first, then the mutex of a
 * single capture.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {

struct LogCapture::Impl {
  mutable std::mutex mutex;
  std::vector<LogRecord> records;
};

namespace {

std::mutex& CaptureMutex() {
  static std::mutex m;
  return m;
}
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> c;
  return c;
}

// Built on first use; initialization of a function-local static is thread-safe, so concurrent
// first writes share one logger.
spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto l = std::make_shared<spdlog::logger>("quimbel", sink);
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text) {
  // The text goes in as an argument, not as the format, so a text such as "{0}" prints as it
  // stands.
  Logger().log(ToSpd(level), "{}", text);
  // Held through the loop, so no capture can leave the list and be freed while Append runs on it.
  std::lock_guard lock(CaptureMutex());
  for (LogCapture* c : Captures()) c->Append(level, text);
}

void SetConsoleLevel(LogLevel level) { Logger().set_level(ToSpd(level)); }

}  // namespace Log

LogCapture::LogCapture() : impl_(new Impl) {
  std::lock_guard lock(CaptureMutex());
  Captures().push_back(this);
}

LogCapture::~LogCapture() {
  {
    // Leave the list before impl_ is freed: once this lock has been released, no Write can reach
    // this capture.
    std::lock_guard lock(CaptureMutex());
    auto& c = Captures();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  delete impl_;
}

void LogCapture::Append(LogLevel level, std::string_view text) {
  std::lock_guard lock(impl_->mutex);
  impl_->records.push_back({level, std::string(text)});
}

std::vector<LogRecord> LogCapture::Records() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->records;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::lock_guard lock(impl_->mutex);
  std::vector<std::string> out;
  for (const auto& r : impl_->records)
    if (r.level == level) out.push_back(r.text);
  return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(impl_->mutex);
  return std::any_of(impl_->records.begin(), impl_->records.end(),
                     [&](const LogRecord& r) { return r.level == level && r.text == text; });
}

// An empty part matches any record of that level.
bool LogCapture::ContainsSubstring(LogLevel level, std::string_view part) const {
  std::lock_guard lock(impl_->mutex);
  return std::any_of(impl_->records.begin(), impl_->records.end(),
                     [&](const LogRecord& r) { return r.level == level && r.text.find(part) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(impl_->mutex);
  return static_cast<std::size_t>(std::count_if(impl_->records.begin(), impl_->records.end(),
                                                [&](const LogRecord& r) { return r.level == level; }));
}

void LogCapture::Clear() {
  std::lock_guard lock(impl_->mutex);
  impl_->records.clear();
}

}  // namespace engine
