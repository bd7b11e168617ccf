/*
 * Checks reading, writing and deleting through Files, and the per-path queue and save guard behind
 * it. Operations on one path run in the order they were called, whether they are synchronous or
 * not, so a synchronous call waits for earlier queued writes. Tasks finish on the main thread,
 * which is why the tests must run frames before they look at results. A path held by SaveGuard can
 * still be read but is neither written nor deleted.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/PathQueue.h"
#include "engine/io/SaveGuard.h"
#include "engine/testing/Harness.h"

namespace fs = std::filesystem;
using engine::Files;
using engine::ReadStatus;

namespace {

// Steps frames until every task is done, then one more for their continuations.
template <class T>
bool RunUntilDone(engine::testing::Harness& h, const std::vector<engine::Task<T>>& tasks) {
  // The limit turns a task that never finishes into a false result instead of an endless loop.
  for (int frame = 0; frame < 2000; ++frame) {
    bool done = true;
    for (const auto& t : tasks) done = done && t.IsCompleted();
    if (done) {
      h.Frame();
      return true;
    }
    // Lets the queued file work end first, so that the next frame can finish the tasks on the main
    // thread.
    engine::PathQueue::WaitIdle();
    h.Frame();
  }
  return false;
}

}  // namespace

TEST(Files, ReadDistinguishesMissingErrorAndOk) {
  engine::testing::Harness h;
  fs::path dir = h.dataDir();
  ASSERT_TRUE(Files::WriteAllText(dir / "a.txt", "héllo\n"));
  struct Case {
    fs::path path;
    ReadStatus status;
    std::string text;
  };
  // Missing also covers a path whose parent is absent or is itself a plain file. Error is kept for
  // something that exists but cannot be read.
  const Case cases[] = {
      {dir / "a.txt", ReadStatus::Ok, "héllo\n"},
      {dir / "none.txt", ReadStatus::Missing, ""},
      {dir / "none" / "deeper.txt", ReadStatus::Missing, ""},
      {dir / "a.txt" / "under-a-file.txt", ReadStatus::Missing, ""},
      {dir, ReadStatus::Error, ""},  // a folder is not readable as text
  };
  for (const auto& c : cases) {
    auto r = Files::ReadAllText(c.path);
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.text, c.text) << c.path;
    // The error text is filled exactly when the status is Error, so a missing file carries no
    // message.
    EXPECT_EQ(r.error.empty(), c.status != ReadStatus::Error) << c.path;
  }
}

TEST(Files, WriteReplacesContentAndLeavesNoTemporaryFile) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "save.json";
  // The long content comes first: if the second write went over the file in place without cutting
  // it, a tail of x would remain after "short".
  ASSERT_TRUE(Files::WriteAllText(file, std::string(100000, 'x')));
  ASSERT_TRUE(Files::WriteAllText(file, "short"));
  EXPECT_EQ(Files::ReadAllText(file).text, "short");
  std::vector<fs::path> entries(fs::directory_iterator(h.dataDir()), fs::directory_iterator());
  for (const auto& entry : entries) EXPECT_FALSE(Files::IsTempPathOf(file, entry)) << entry;
  // Counts all entries, so a temporary file under an unexpected name is noticed as well.
  EXPECT_EQ(entries.size(), 1u);
}

// A killed write leaves its temporary file; the next start removes those (in subfolders too)
// and nothing else, saves and look-alike names included.
TEST(Files, UnfinishedWritesAreRemovedAndEverythingElseKept) {
  engine::testing::Harness h;
  const fs::path dir = h.dataDir();
  ASSERT_TRUE(Files::CreateDirectory(dir / "SaveLocal"));
  ASSERT_TRUE(Files::WriteAllText(dir / "user-data.json", "{}"));
  ASSERT_TRUE(Files::WriteAllText(dir / "SaveLocal" / "Easter.json", "{}"));
  const std::vector<fs::path> leftovers = {dir / "user-data.json.123-4.tmp", dir / "SaveLocal" / "Easter.json.9-0.tmp"};
  // An unfinished write is named after its file plus ".<digits>-<digits>.tmp". The look-alikes
  // each miss one part: "notes.tmp" has no numbers, "a.12.tmp" no dash, "a.x-1.tmp" a letter, and
  // "a.1-.tmp" nothing after the dash.
  const std::vector<fs::path> kept = {dir / "user-data.json", dir / "SaveLocal" / "Easter.json",
                                      dir / "notes.tmp",      dir / "a.12.tmp",
                                      dir / "a.x-1.tmp",      dir / "a.1-.tmp"};
  for (const auto& p : leftovers) ASSERT_TRUE(Files::WriteAllText(p, "half"));
  for (const auto& p : kept) {
    // The two saves are already there and keep their content; this makes only the look-alikes.
    if (!fs::exists(p)) {
      ASSERT_TRUE(Files::WriteAllText(p, "mine"));
    }
  }
  EXPECT_EQ(Files::RemoveUnfinishedWrites(dir), 2);
  for (const auto& p : leftovers) EXPECT_FALSE(fs::exists(p)) << p;
  for (const auto& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
  // A folder that does not exist counts as nothing to remove, not as a failure.
  EXPECT_EQ(Files::RemoveUnfinishedWrites(dir / "missing"), 0);
}

TEST(Files, WriteIntoMissingFolderFailsWithError) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "no-such-folder" / "x.txt";
  // WriteAllText does not create missing parent folders; a caller has to use CreateDirectory
  // first.
  EXPECT_FALSE(Files::WriteAllText(file, "x"));
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Error, "Could not write '" + file.string() + "'"));
  EXPECT_FALSE(Files::Exists(file));
}

TEST(Files, FoldersExistsAndDelete) {
  engine::testing::Harness h;
  fs::path nested = h.dataDir() / "a" / "b" / "c";
  EXPECT_FALSE(Files::DirectoryExists(nested));
  EXPECT_TRUE(Files::CreateDirectory(nested));
  EXPECT_TRUE(Files::CreateDirectory(nested));  // already there
  EXPECT_TRUE(Files::DirectoryExists(nested));
  EXPECT_FALSE(Files::Exists(nested));  // a folder is not a file

  fs::path file = Files::Combine(nested, "f.txt");
  ASSERT_TRUE(Files::WriteAllText(file, "1"));
  EXPECT_TRUE(Files::Exists(file));
  EXPECT_TRUE(Files::Delete(file));
  EXPECT_FALSE(Files::Exists(file));
  // The file is already gone, so a second Delete reports false.
  EXPECT_FALSE(Files::Delete(file));
  EXPECT_FALSE(Files::Delete(nested));  // folders are not deleted as files
  EXPECT_TRUE(Files::DirectoryExists(nested));
}

TEST(Files, AsyncWritesOfOnePathLandInCallOrder) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "user.json";
  std::vector<engine::Task<bool>> writes;
  std::vector<int> completions;
  for (int i = 0; i < 200; ++i) {
    // Alternate big and small contents so that a later write would finish first if unordered.
    std::string text = std::to_string(i) + (i % 2 ? std::string(200000, '.') : std::string());
    writes.push_back(Files::WriteAllTextAsync(file, text));
    // The index is copied into the continuation, while the list is shared by reference and so must
    // outlive the frames run below.
    writes.back().ContinueWith([&completions, i](const engine::Task<bool>&) { completions.push_back(i); });
  }
  ASSERT_TRUE(RunUntilDone(h, writes));
  for (const auto& w : writes) EXPECT_TRUE(w.Result());
  std::string last = Files::ReadAllText(file).text;
  EXPECT_EQ(last.substr(0, 3), "199");
  // Write 199 is odd and so a big one: three digits and 200000 dots, 200003 characters in all.
  EXPECT_EQ(last.size(), 3u + 200000u);
  ASSERT_EQ(completions.size(), 200u);
  // The continuations must also run in call order, not just the writes.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(completions[static_cast<size_t>(i)], i);
}

TEST(Files, SynchronousCallsSeeEarlierAsyncWrites) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "a.txt";
  // The returned tasks are dropped, yet the writes must still take place.
  for (int i = 0; i < 20; ++i) Files::WriteAllTextAsync(file, std::string(50000, 'a') + std::to_string(i));
  EXPECT_EQ(Files::ReadAllText(file).text, std::string(50000, 'a') + "19");  // waits for the queue

  Files::WriteAllTextAsync(file, "async");
  ASSERT_TRUE(Files::WriteAllText(file, "sync"));  // called later, so it stays
  EXPECT_EQ(Files::ReadAllText(file).text, "sync");

  Files::WriteAllTextAsync(file, "async again");
  // Delete has to wait for the pending write; if it ran first, that write would bring the file
  // back afterwards.
  EXPECT_TRUE(Files::Delete(file));
  EXPECT_FALSE(Files::Exists(file));

  fs::path fresh = h.dataDir() / "fresh.txt";  // a file that a pending write is about to make
  Files::WriteAllTextAsync(fresh, std::string(200000, 'f'));
  EXPECT_TRUE(Files::Exists(fresh));
}

// Two processes writing one file at once (two copies of the game on one data folder): each
// write has a temporary file of its own, so the file always holds one writer's whole content.
TEST(Files, ConcurrentWritersInTwoProcessesNeverMixTheirContent) {
  fs::path dir = fs::temp_directory_path() / ("quimbel-writers-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path file = dir / "user-data.json";
  // Different letters and different lengths, so a mix of the two writers or a cut-off file equals
  // neither text.
  const std::string a(200000, 'a'), b(150000, 'b');
  ASSERT_TRUE(Files::WriteAllText(file, a));  // synced: no worker thread exists before the forks
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      // 300 rewrites in each child keep both writers busy while the parent reads.
      for (int i = 0; i < 300; ++i) Files::WriteAllText(file, w == 0 ? a : b, engine::Durability::Deferred);
      ::_exit(0);
    }
  }
  int whole = 0, reads = 0;
  for (bool running = true; running; ++reads) {
    running = false;
    // With WNOHANG, waitpid gives 0 while the child still runs, its id once when it has ended, and
    // -1 after that. So a child already collected counts as ended in later rounds.
    for (pid_t pid : writers) running = running || ::waitpid(pid, nullptr, WNOHANG) == 0;
    // Also runs in the round that finds both writers ended, so there is at least one read.
    auto r = Files::ReadAllText(file);
    whole += r.ok() && (r.text == a || r.text == b);
  }
  EXPECT_EQ(whole, reads);
  auto last = Files::ReadAllText(file);
  EXPECT_TRUE(last.text == a || last.text == b) << last.text.size();
  for (const auto& entry : fs::directory_iterator(dir)) EXPECT_FALSE(Files::IsTempPathOf(file, entry.path())) << entry;
  fs::remove_all(dir);
}

// A path spelled with ".", ".." or doubled slashes is the same path: its operations wait for one
// another whichever spelling each one uses.
TEST(Files, SpellingsOfOnePathShareItsLane) {
  engine::testing::Harness h;
  const fs::path dir = h.dataDir();
  fs::create_directories(dir / "sub");
  const std::string plain = (dir / "x.txt").string();
  for (const std::string& other : {dir.string() + "/./x.txt", dir.string() + "//x.txt", dir.string() + "/sub/../x.txt",
                                   dir.string() + "/sub/.././x.txt"}) {
    // Atomic, because the queued operation may set it on another thread than the one that reads
    // it.
    std::atomic<bool> done{false};
    engine::PathQueue::Enqueue(other, [&done] {
      // The pause holds the lane: if the two spellings had separate lanes, RunNow would get
      // through first and see done still false.
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      done = true;
    });
    bool waited = false;
    engine::PathQueue::RunNow(plain, [&] { waited = done; });
    EXPECT_TRUE(waited) << other;
    // The queued operation refers to done, so it must have ended before the loop body does.
    engine::PathQueue::WaitIdle();
  }
}

TEST(Files, AFailingQueuedOperationIsLoggedAndTheLaneGoesOn) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "lane.txt";
  engine::PathQueue::Enqueue(file, [] { throw std::runtime_error("disk gone"); });
  // Queued behind the failing operation in the same lane, so it lands only if the lane survives
  // the exception.
  auto write = Files::WriteAllTextAsync(file, "after");
  engine::PathQueue::WaitIdle();
  EXPECT_TRUE(
      h.log().Contains(engine::LogLevel::Error, "A file operation on '" + file.string() + "' failed: disk gone"));
  EXPECT_EQ(Files::ReadAllText(file).text, "after");
}

TEST(Files, AFileThatCouldNotBeReadIsNeitherWrittenNorDeleted) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "held.json";
  ASSERT_TRUE(Files::WriteAllText(file, "kept"));
  // The file itself stays readable; it is the hold alone that makes the writes and the delete
  // below fail.
  engine::SaveGuard::Hold(file, "Permission denied");
  EXPECT_TRUE(h.log().Contains(
      engine::LogLevel::Error,
      "Could not read '" + file.string() + "': Permission denied; it is kept as it is and not written this run"));
  EXPECT_FALSE(Files::WriteAllText(file, "default"));
  EXPECT_FALSE(Files::Delete(file));
  auto async = Files::WriteAllTextAsync(file, "default");
  engine::PathQueue::WaitIdle();
  // The queue is idle by now, but the task is completed on the main thread and so needs a frame.
  h.Frame();
  ASSERT_TRUE(async.IsCompleted());
  EXPECT_FALSE(async.Result());
  // Reading a held path is still allowed, and the content is the one from before the hold.
  EXPECT_EQ(Files::ReadAllText(file).text, "kept");
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Did not write '" + file.string() +
                                                            "': it could not be read this run (Permission denied)"));
  EXPECT_FALSE(engine::SaveGuard::Stopped());  // held, but the run goes on
  // The hold covers one path, so other files in the folder are still written.
  EXPECT_TRUE(Files::WriteAllText(h.dataDir() / "other.json", "x"));
}

TEST(Files, AsyncReadCompletesOnMainThreadAfterQueuedWrite) {
  engine::testing::Harness h;
  fs::path file = h.dataDir() / "r.txt";
  auto write = Files::WriteAllTextAsync(file, "queued first");
  // Shares the lane of the write above, so it cannot run before that write and must find its text.
  auto read = Files::ReadAllTextAsync(file);
  auto missing = Files::ReadAllTextAsync(h.dataDir() / "none.txt");
  bool ranOnMain = false;
  read.ContinueWith([&](const auto&) { ranOnMain = engine::MainThread::IsMainThread(); });
  // The write is left out of the wait on purpose for the check below: it comes first in the lane,
  // so it has to be complete once the read is.
  ASSERT_TRUE(RunUntilDone(h, std::vector{read, missing}));
  EXPECT_TRUE(write.IsCompleted());
  EXPECT_TRUE(ranOnMain);
  EXPECT_EQ(read.Result().status, ReadStatus::Ok);
  EXPECT_EQ(read.Result().text, "queued first");
  EXPECT_EQ(missing.Result().status, ReadStatus::Missing);
}
