#include "engine/io/SaveGuard.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Guarded {
  std::mutex mutex;
  std::map<std::string, std::string> held;  // normalised absolute path -> reason
  std::optional<UnreadableFile> stopped;
};

Guarded& G() {
  static Guarded guarded;
  return guarded;
}

std::string KeyOf(const std::filesystem::path& path) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(path, ec);
  return (ec ? path : abs).lexically_normal().string();
}

}  // namespace

void SaveGuard::Hold(const std::filesystem::path& path, std::string_view reason) {
  {
    std::lock_guard lock(G().mutex);
    G().held.emplace(KeyOf(path), std::string(reason));
  }
  Log::Error("Could not read '{}': {}; it is kept as it is and not written this run", path.string(), reason);
}

void SaveGuard::Stop(const std::filesystem::path& path, std::string_view reason) {
  Hold(path, reason);
  {
    std::lock_guard lock(G().mutex);
    if (!G().stopped) G().stopped = UnreadableFile{path, std::string(reason)};
  }
  // Not inside the read: the caller may be loading a scene. The frame loop ends on quitting.
  MainThread::Post([] {
    if (Runtime* rt = Runtime::TryCurrent()) rt->Quit();
  });
}

std::optional<std::string> SaveGuard::HeldReason(const std::filesystem::path& path) {
  std::lock_guard lock(G().mutex);
  auto it = G().held.find(KeyOf(path));
  if (it == G().held.end()) return std::nullopt;
  return it->second;
}

std::optional<UnreadableFile> SaveGuard::Stopped() {
  std::lock_guard lock(G().mutex);
  return G().stopped;
}

std::string SaveGuard::StopMessage(const UnreadableFile& file) {
  return "cannot read the saved file '" + file.path.string() + "': " + file.reason +
         " (it is left as it is; fix its access and start again)";
}

}  // namespace engine
