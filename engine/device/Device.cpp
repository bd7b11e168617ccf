// Machine facts from /sys, /proc, /etc/os-release and uname; the id file in the data folder.
#include "engine/device/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/device/Guid.h"
#include "engine/device/Settings.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/SaveGuard.h"

namespace engine {

namespace {

// Guards g_info and the whole of the id lookup. It is not recursive, so nothing that runs under
// it, ReadMachine included, may call Info, SetInfo or UniqueIdIn.
std::mutex g_mutex;
// Kept for the process, not per run: a settings patch made after the first use does not change the
// screen size or dpi held here.
std::optional<DeviceInfo> g_info;
struct IdCache {
  std::map<std::filesystem::path, std::string> ids;  // per data folder, read once per run
};

// A file that can't be opened gives an empty text, which ReadMachine takes as the cue for its
// default.
std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

// The value of "key<sep>value" on the first line of a file starting with key.
std::string FieldOf(const std::filesystem::path& file, const std::string& key, char sep) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // The key must stand at the very start of the line, but it is compared as a prefix, so blanks
    // may follow it before the separator, as in "model name : X".
    if (line.rfind(key, 0) != 0) continue;
    std::size_t at = line.find(sep);
    if (at == std::string::npos) continue;
    std::string value = line.substr(at + 1);
    // When nothing but blanks and quotes is left, find_first_not_of gives npos and the whole value
    // is erased. PRETTY_NAME="Debian" gives Debian.
    value.erase(0, value.find_first_not_of(" \t\""));
    while (!value.empty() && (value.back() == '"' || value.back() == ' ')) value.pop_back();
    return value;
  }
  return {};
}

std::string GpuDriver() {
  std::error_code ec;
  // With the error code, a folder that can't be opened gives an empty loop instead of an
  // exception. The first entry that names a driver wins.
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/drm", ec)) {
    std::string driver = FieldOf(entry.path() / "device" / "uevent", "DRIVER", '=');
    if (!driver.empty()) return driver;
  }
  return "Software Renderer";
}

std::string OperatingSystem() {
  utsname u{};
  std::string os = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
  std::string pretty = FieldOf("/etc/os-release", "PRETTY_NAME", '=');
  return pretty.empty() ? os : os + " " + pretty;
}

std::string HostName() {
  // The zeroed array and the size less one keep a final zero byte, so a cut-off name still ends.
  char name[256] = {};
  return gethostname(name, sizeof name - 1) == 0 ? name : "localhost";
}

}  // namespace

DeviceInfo Device::ReadMachine() {
  DeviceInfo info;
  info.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (info.model.empty()) info.model = "PC";
  info.graphicsDeviceName = GpuDriver();
  info.processorType = FieldOf("/proc/cpuinfo", "model name", ':');
  if (info.processorType.empty()) info.processorType = "Unknown";
  // hardware_concurrency may return 0 when the count is unknown; the count is kept at 1 or more.
  info.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  info.operatingSystem = OperatingSystem();
  info.deviceName = HostName();
  // The struct's own defaults serve as fallbacks, so absent settings leave 1080 by 1920.
  info.screenWidth = static_cast<int>(Settings::Number("/device/screenWidth", info.screenWidth));
  info.screenHeight = static_cast<int>(Settings::Number("/device/screenHeight", info.screenHeight));
  // Read through Value because Number accepts integers only, and a dpi such as 420.5 must count
  // too.
  const nlohmann::json& dpi = Settings::Value("/device/dpi");
  if (dpi.is_number()) info.dpi = dpi.get<float>();
  info.language = DeviceLanguage();
  return info;
}

const DeviceInfo& Device::Info() {
  std::lock_guard lock(g_mutex);
  if (!g_info) g_info = ReadMachine();
  return *g_info;
}

void Device::SetInfo(DeviceInfo info) {
  std::lock_guard lock(g_mutex);
  g_info = std::move(info);
}

std::string Device::UniqueId() { return UniqueIdIn(DataFolder::Path()); }

std::string Device::UniqueIdIn(const std::filesystem::path& dataDir) {
  std::lock_guard lock(g_mutex);
  // The lock is held from this lookup to the store below, so two threads can't each make an id for
  // the same folder.
  auto& ids = RunLocal<IdCache>().ids;
  if (auto it = ids.find(dataDir); it != ids.end()) return it->second;
  std::filesystem::path file = dataDir / "device-id";
  ReadResult r = Files::ReadAllText(file);
  // Takes the text up to the first line break, or all of it when there is none, since
  // find_first_of then gives npos.
  std::string id = r.ok() ? r.text.substr(0, r.text.find_first_of("\r\n")) : std::string();
  if (r.status == ReadStatus::Error) {
    // Kept as it is: this run goes on with an id of its own.
    SaveGuard::Hold(file, r.error);
    id = Guid::NewText();
  } else if (id.size() != 36) {
    // Reached for a missing file or a text of the wrong length. Only the length is checked: 32
    // digits and 4 hyphens make 36.
    id = Guid::NewText();
    Files::CreateDirectory(dataDir);
    if (!Files::WriteAllText(file, id + "\n")) Log::Error("Could not store the device id in '{}'", file.string());
  }
  // Cached even when the write failed, so the id stays the same for the rest of the run.
  ids[dataDir] = id;
  return id;
}

}  // namespace engine
