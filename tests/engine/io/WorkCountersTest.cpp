// Counting the main thread's file operations and date parses: each kind of call counts, work
// on another thread does not.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/core/WorkCounters.h"
#include "engine/io/Files.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"

namespace {

using engine::Files;
using engine::WorkCounters;

TEST(WorkCountersTest, MainThreadFileOperationsAndDateParsesCountAndOtherThreadsDoNot) {
  engine::testing::Harness h;
  const auto file = h.dataDir() / "counted.txt";
  const auto folder = h.dataDir() / "folder";
  struct Case {
    const char* what;
    std::function<void()> call;
    // How much each counter must grow during the call, not its total.
    uint64_t files, dates;
  };
  // The rows run in order on the same two paths: the first makes the file that later rows read and
  // then delete, and the folder is made before it is asked for.
  const Case cases[] = {
      {"write", [&] { Files::WriteAllText(file, "x"); }, 1, 0},
      {"read", [&] { Files::ReadAllText(file); }, 1, 0},
      {"exists", [&] { Files::Exists(file); }, 1, 0},
      {"folder made", [&] { Files::CreateDirectory(folder); }, 1, 0},
      {"folder exists", [&] { Files::DirectoryExists(folder); }, 1, 0},
      {"delete", [&] { Files::Delete(file); }, 1, 0},
      {"exact date", [] { engine::DateTime::TryParseExact("2026-01-15", "yyyy-MM-dd"); }, 0, 1},
      {"lenient date", [] { engine::DateTime::TryParse("1/15/2026"); }, 0, 8},  // formats tried in turn
      {"a date formatted", [] { (void)engine::DateTime::Today().ToString(); }, 0, 0},
      {"on a worker thread",
       [&] {
         // The join is inside the call, so the worker's write and parse are finished before the
         // second count is taken. A growth of 0 then means they were not counted, not that they
         // were still to come.
         std::thread([&] {
           Files::WriteAllText(file, "y");
           engine::DateTime::TryParse("2026-01-15");
         }).join();
       },
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counts are running totals, so only the difference across the call is compared; earlier
    // rows do not enter into it.
    const engine::WorkCounts before = WorkCounters::Counts();
    c.call();
    const engine::WorkCounts after = WorkCounters::Counts();
    EXPECT_EQ(after.fileOperations - before.fileOperations, c.files);
    EXPECT_EQ(after.dateParses - before.dateParses, c.dates);
  }
}

}  // namespace
