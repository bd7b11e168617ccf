/*
 * Takes an exclusive lock on a file in the data folder and keeps its descriptor open for as long
 * as the object lives. Winning the lock is what permits the cleanup of leftover temporary files.
 */
#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/io/Files.h"

namespace engine {
namespace {
std::string ErrnoText(int e) { return std::error_code(e, std::generic_category()).message(); }
}  // namespace

std::filesystem::path DataFolderLock::LockPathFor(const std::filesystem::path& folder) { return folder / ".lock"; }

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string lockPath = LockPathFor(folder).string();
  // The lock belongs to the open file, so a program started from this process must not inherit the
  // descriptor and keep the lock alive.
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error_ = "cannot lock the data folder '" + folder.string() + "': " + ErrnoText(errno);
    return;
  }
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    status_ = Status::Held;
    Files::RemoveUnfinishedWrites(folder);  // left by a run that ended mid-write; none writes now
    return;
  }
  // Saved first, as close may change errno.
  const int failure = errno;
  ::close(fd_);
  fd_ = -1;
  if (failure == EWOULDBLOCK) {
    status_ = Status::InUse;
    error_ = "the data folder '" + folder.string() + "' is in use by another running copy of the game";
  } else {
    error_ = "cannot lock the data folder '" + folder.string() + "': " + ErrnoText(failure);
  }
}

DataFolderLock::~DataFolderLock() {
  // The lock file stays on disk.
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace engine
