// DataFolderLock: one running copy of the game per data folder. The first start holds an
// exclusive lock on "<data>/.lock" (flock, released by the system when the process ends, however
// it ends); a second start on the same folder does not get it and must not run. Once held, the
// temporary files of writes a killed run left unfinished are removed.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  enum class Status { Held, InUse, Failed };

  // Creates the folder when missing and tries the lock once, without waiting.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  Status status() const { return status_; }
  bool held() const { return status_ == Status::Held; }
  // Why the lock is not held, one line naming the folder; empty when held.
  const std::string& error() const { return error_; }

  static std::filesystem::path LockPathFor(const std::filesystem::path& folder);

 private:
  int fd_ = -1;
  Status status_ = Status::Failed;
  std::string error_;
};

}  // namespace engine
