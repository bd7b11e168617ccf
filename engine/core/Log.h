// Engine log: one spdlog logger at info, warning and error, plus a capture sink that tests read.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogRecord {
  LogLevel level;
  std::string text;
};

namespace Log {
void Write(LogLevel level, std::string_view text);

// Plain texts are written as they stand (braces included).
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

// Formatted texts use fmt, positional "{0}" included.
template <class A0, class... A>
void Info(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
  Write(LogLevel::Info, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
}
template <class A0, class... A>
void Warning(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
  Write(LogLevel::Warning, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
}
template <class A0, class... A>
void Error(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
  Write(LogLevel::Error, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
}

// Lowest level written to the console (the capture sink always sees everything).
void SetConsoleLevel(LogLevel level);
}  // namespace Log

// Collects every record written while it lives (thread-safe). Tests assert exact texts with it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogRecord> Records() const;                      // all records, in order
  std::vector<std::string> Texts(LogLevel level) const;        // texts of one level, in order
  bool Contains(LogLevel level, std::string_view text) const;  // an exact text at that level
  bool ContainsSubstring(LogLevel level, std::string_view part) const;
  std::size_t Count(LogLevel level) const;
  void Clear();

  void Append(LogLevel level, std::string_view text);  // called by the log

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace engine
