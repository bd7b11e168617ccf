// WorkCounters: how many costly operations the main thread has done — file operations and date
// parses — so that a test can show that a steady frame does none. Work on other threads is not
// counted. Process-wide.
#pragma once

#include <cstdint>

namespace engine {

struct WorkCounts {
  uint64_t fileOperations = 0;  // existence checks, reads, writes, deletes, folders made
  uint64_t dateParses = 0;      // date texts read (each format tried counts)
  bool operator==(const WorkCounts&) const = default;
};

class WorkCounters {
 public:
  static WorkCounts Counts();
  static void CountFileOperation();  // no-ops off the main thread
  static void CountDateParse();
};

}  // namespace engine
