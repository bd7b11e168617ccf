/*
 * Reads, writes and deletes whole files, using PathQueue so that operations on one file take
 * turns. A write fills a new temporary file and renames it over the target; a synced one flushes
 * before the rename, a deferred one leaves that to a pool job. The asynchronous forms run the same
 * read and write functions from the queue and pass the result to the main thread.
 * RemoveUnfinishedWrites later recognises abandoned temporary files by the name pattern OpenTemp
 * gives them.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <mutex>
#include <set>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/WorkCounters.h"
#include "engine/io/PathQueue.h"
#include "engine/io/SaveGuard.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(int e) { return std::error_code(e, std::generic_category()).message(); }

ReadResult ReadNow(const fs::path& path) {
  ReadResult r;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist. Other
    // causes, such as denied permission, must not pass for a missing file, or a caller could start
    // afresh over saved data.
    r.status = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Error;
    if (r.status == ReadStatus::Error) r.error = ErrnoText(errno);
    return r;
  }
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      r.text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      r.status = ReadStatus::Ok;
      break;
    } else if (errno != EINTR) {
      r.status = ReadStatus::Error;
      r.error = ErrnoText(errno);
      // Text read before the failure is dropped, so a partial file is not mistaken for content.
      r.text.clear();
      break;
    }
  }
  ::close(fd);
  return r;
}

// One write call may take fewer bytes than asked, so this goes on with the rest. On false, errno
// still holds the cause for the caller.
bool WriteFully(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The folder's entry for the renamed file is made durable too; failure here is not fatal.
void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the working directory.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Makes a renamed file and its folder entry durable off the caller's thread. Writes that come
// while a flush of the same path is still queued share that flush.
void SyncLater(const fs::path& path) {
  // Never destroyed: the shared pool may run a queued flush while statics are torn down at exit.
  struct Queue {
    std::mutex mutex;
    std::set<fs::path> paths;
  };
  static Queue& queue = *new Queue;
  {
    std::lock_guard lock(queue.mutex);
    // The waiting flush has not opened the file yet, so it will see this rename too.
    if (!queue.paths.insert(path).second) return;
  }
  ThreadPool::Shared().Submit([path] {
    {
      // The path leaves the set before the file is opened. A write that lands during the flush
      // then queues its own; erasing afterwards would let that write rely on a flush that may have
      // opened the older file.
      std::lock_guard lock(queue.mutex);
      queue.paths.erase(path);
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
    SyncFolder(path.parent_path());
  });
}

// A temporary file of this write alone: "<name>.<pid>-<n>.tmp", created exclusively, so two
// writers (threads or processes) never share one.
int OpenTemp(const fs::path& path, fs::path& temp) {
  static std::atomic<unsigned long> counter{0};
  for (int attempt = 0;; ++attempt) {
    temp = path;
    // The process id separates processes and the shared counter separates threads: save.json may
    // become save.json.812-0.tmp.
    temp += "." + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) + Files::kTempSuffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // A leftover from an earlier process with the same id can already hold the name, so the next
    // number is tried, up to 101 attempts in total. Other errors return at once with errno set.
    if (fd >= 0 || errno != EEXIST || attempt == 100) return fd;
  }
}

// A file that could not be read this run is kept as it is.
bool Refused(const fs::path& path, std::string_view what) {
  auto reason = SaveGuard::HeldReason(path);
  if (!reason) return false;
  Log::Error("Did not {} '{}': it could not be read this run ({})", what, path.string(), *reason);
  return true;
}

bool WriteNow(const fs::path& path, std::string_view text, Durability durability) {
  if (Refused(path, "write")) return false;
  const bool synced = durability == Durability::Synced;
  fs::path temp;
  int fd = OpenTemp(path, temp);
  if (fd < 0) {
    Log::Error("Could not write '{}': {}", path.string(), ErrnoText(errno));
    return false;
  }
  // Flushing before the rename keeps a power loss from leaving the target's name on content that
  // had not reached the disk.
  bool written = WriteFully(fd, text) && (!synced || ::fsync(fd) == 0);
  int failure = written ? 0 : errno;
  // Close can report a late write error, which must stop the rename. An earlier failure keeps its
  // own cause.
  if (::close(fd) != 0 && written) {
    written = false;
    failure = errno;
  }
  // A deferred write holds the replaced file open across the rename, so that the file is freed
  // at the last close, on a worker: freeing its blocks may wait on the disk.
  const int replaced = written && !synced ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
  if (written && ::rename(temp.c_str(), path.c_str()) != 0) {
    written = false;
    failure = errno;
  }
  // The target is still untouched here, so dropping the temporary file undoes the attempt.
  if (!written) {
    if (replaced >= 0) ::close(replaced);
    ::unlink(temp.c_str());
    Log::Error("Could not write '{}': {}", path.string(), ErrnoText(failure));
    return false;
  }
  if (synced) {
    SyncFolder(path.parent_path());
  } else {
    if (replaced >= 0) ThreadPool::Shared().Submit([replaced] { ::close(replaced); });
    SyncLater(path);
  }
  return true;
}

}  // namespace

bool Files::Exists(const Path& path) {
  WorkCounters::CountFileOperation();
  bool exists = false;
  // The job fills a local by reference, so it has to finish before RunNow returns.
  PathQueue::RunNow(path, [&] {
    std::error_code ec;
    exists = fs::is_regular_file(path, ec);
  });
  return exists;
}

bool Files::DirectoryExists(const Path& path) {
  WorkCounters::CountFileOperation();
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectory(const Path& path) {
  WorkCounters::CountFileOperation();
  std::error_code ec;
  fs::create_directories(path, ec);
  // Success is judged by what is on disk, not by ec, so a folder that already existed counts.
  if (fs::is_directory(path)) return true;
  Log::Error("Could not create the folder '{}': {}", path.string(), ec ? ec.message() : "not a folder");
  return false;
}

bool Files::Delete(const Path& path) {
  WorkCounters::CountFileOperation();
  bool removed = false;
  if (Refused(path, "delete")) return false;
  PathQueue::RunNow(path, [&] {
    std::error_code ec;
    // The type check matters because fs::remove would also delete an empty folder.
    removed = fs::is_regular_file(path, ec) && fs::remove(path, ec);
  });
  return removed;
}

ReadResult Files::ReadAllText(const Path& path) {
  WorkCounters::CountFileOperation();
  ReadResult r;
  PathQueue::RunNow(path, [&] { r = ReadNow(path); });
  return r;
}

bool Files::WriteAllText(const Path& path, std::string_view text, Durability durability) {
  WorkCounters::CountFileOperation();
  bool ok = false;
  PathQueue::RunNow(path, [&] { ok = WriteNow(path, text, durability); });
  return ok;
}

Task<ReadResult> Files::ReadAllTextAsync(const Path& path) {
  WorkCounters::CountFileOperation();
  TaskSource<ReadResult> source;
  // The job owns copies of its inputs, since the caller's may be gone when it runs.
  PathQueue::Enqueue(path, [path, source]() mutable {
    ReadResult r = ReadNow(path);
    MainThread::Post([source, r = std::move(r)]() mutable { source.SetResult(std::move(r)); });
  });
  return source.task();
}

Task<bool> Files::WriteAllTextAsync(const Path& path, std::string text) {
  WorkCounters::CountFileOperation();
  TaskSource<bool> source;
  PathQueue::Enqueue(path, [path, text = std::move(text), source]() mutable {
    // A true result means that the content was flushed before the rename.
    bool ok = WriteNow(path, text, Durability::Synced);
    MainThread::Post([source, ok]() mutable { source.SetResult(ok); });
  });
  return source.task();
}

bool Files::IsTempPathOf(const Path& path, const Path& candidate) {
  const std::string name = path.filename().string(), other = candidate.filename().string();
  const std::string_view suffix = kTempSuffix;
  // The length test demands at least one character between name and suffix: for a.json,
  // a.json.x.tmp has 12 characters and passes the limit of 11. The middle part is not checked for
  // digits.
  return candidate.parent_path() == path.parent_path() && other.size() > name.size() + suffix.size() + 1 &&
         other.compare(0, name.size() + 1, name + ".") == 0 &&
         other.compare(other.size() - suffix.size(), suffix.size(), suffix) == 0;
}

namespace {
// "<name>.<pid>-<n>.tmp", as OpenTemp names them.
bool IsTempName(const std::string& file) {
  const std::string_view suffix = Files::kTempSuffix;
  if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  // For save.json.812-3.tmp the stem is save.json.812-3 and the tag after its last dot is 812-3,
  // with digits on both sides of the dash. A file such as notes.tmp has no dot left in its stem
  // and is kept.
  const std::string stem = file.substr(0, file.size() - suffix.size());
  const std::size_t dot = stem.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string tag = stem.substr(dot + 1);
  const std::size_t dash = tag.find('-');
  auto digits = [](std::string_view s) {
    // The unsigned type matters: isdigit is undefined for negative values, which bytes above 127
    // can be in a plain char.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  return dash != std::string::npos && digits(std::string_view(tag).substr(0, dash)) &&
         digits(std::string_view(tag).substr(dash + 1));
}
}  // namespace

int Files::RemoveUnfinishedWrites(const Path& folder) {
  std::error_code ec;
  int removed = 0;
  // Collected first and removed after the walk, so the folders do not change under the iterator.
  std::vector<fs::path> found;
  for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && IsTempName(it->path().filename().string())) found.push_back(it->path());
  }
  for (const fs::path& temp : found) removed += fs::remove(temp, ec) ? 1 : 0;
  if (removed > 0) Log::Info("Removed {} unfinished write(s) left in '{}'", removed, folder.string());
  return removed;
}

}  // namespace engine
