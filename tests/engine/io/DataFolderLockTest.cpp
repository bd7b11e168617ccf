// One running copy per data folder: the lock is exclusive, names the folder when refused, and
// is free again when its holder ends, even by a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/DataFolderLock.h"

namespace fs = std::filesystem;
using engine::DataFolderLock;

namespace {

// Clears what an earlier process with the same id may have left, and returns the path without
// creating it, so the lock itself has to make the folder.
fs::path FreshFolder(const char* name) {
  fs::path dir = fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

}  // namespace

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstEnds) {
  fs::path dir = FreshFolder("quimbel-lock");
  {
    DataFolderLock first(dir);
    ASSERT_TRUE(first.held()) << first.error();
    EXPECT_TRUE(fs::is_directory(dir));  // created when missing
    // Both holders are in one process, so the lock must conflict between two objects and not just
    // between two processes.
    DataFolderLock second(dir);
    EXPECT_EQ(second.status(), DataFolderLock::Status::InUse);
    EXPECT_EQ(second.error(), "the data folder '" + dir.string() + "' is in use by another running copy of the game");
  }
  DataFolderLock again(dir);
  EXPECT_TRUE(again.held()) << again.error();
  EXPECT_TRUE(again.error().empty());
  fs::remove_all(dir);
}

TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
  fs::path dir = FreshFolder("quimbel-lock-kill");
  // The child sends one byte once its attempt to lock is over, so the parent need not guess how
  // long to wait.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DataFolderLock lock(dir);
    char held = lock.held() ? 'y' : 'n';
    (void)!::write(ready[1], &held, 1);
    // The child never leaves this loop, so the lock's destructor does not run and only the kill
    // can free the folder.
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char held = 0;
  // The parent has closed its own write end, so if the child dies early this read returns 0
  // instead of waiting forever.
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 'y');
  EXPECT_EQ(DataFolderLock(dir).status(), DataFolderLock::Status::InUse);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_TRUE(fs::exists(DataFolderLock::LockPathFor(dir)));  // left behind, yet not held
  EXPECT_TRUE(DataFolderLock(dir).held());
  ::close(ready[0]);
  fs::remove_all(dir);
}

TEST(DataFolderLock, AFolderThatIsAFileFailsWithItsReason) {
  fs::path file = FreshFolder("quimbel-lock-file");
  { std::ofstream(file) << "x"; }
  DataFolderLock lock(file);
  EXPECT_EQ(lock.status(), DataFolderLock::Status::Failed);
  // Only the start is compared, since the reason after the colon is not fixed by this test.
  EXPECT_EQ(lock.error().rfind("cannot lock the data folder '" + file.string() + "': ", 0), 0u) << lock.error();
  fs::remove(file);
}
