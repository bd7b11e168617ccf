// Device facts and the stable device id.
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"

#include <openssl/evp.h>
#include <sys/utsname.h>
#include <uuid/uuid.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <optional>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
struct DeviceState {
  std::mutex mutex;
  std::optional<ZDeviceFacts> facts;
  std::string deviceId;
};
DeviceState& S() { return ZRun::Current().Get<DeviceState>(); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

std::string ReadFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

const ZDeviceFacts& FactsLocked(DeviceState& s) {
  if (!s.facts) s.facts = ZDeviceFacts::FromHost();
  return *s.facts;
}
}  // namespace

ZDeviceFacts ZDeviceFacts::FromHost() {
  ZDeviceFacts f;
  utsname u{};
  if (uname(&u) == 0) {
    f.deviceName = u.nodename;
    f.deviceOs = std::string(u.sysname) + " " + u.release;
    f.cpu = u.machine;
  }
  f.deviceModel = "pc";
  f.gpu = "software";
  f.graphicsApi = "OpenGLCore";
  f.engineDeviceId = [] { return ReadFirstLine("/etc/machine-id"); };
  return f;
}

void ZDeviceInfoRepo::Init() {
  ZDeviceFacts facts;
  {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    facts = FactsLocked(s);
  }
  Init(std::move(facts));
}

void ZDeviceInfoRepo::Init(ZDeviceFacts facts) {
  {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.facts = std::move(facts);
  }
  std::string id =
      ZDataPool::Instance().ComputeIfAbsent<std::string>("ZDeviceInfoRepo_Device_Id", [] { return GetDeviceId(); }).second;
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.deviceId = id;
}

const ZDeviceFacts& ZDeviceInfoRepo::Facts() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return FactsLocked(s);
}

std::string ZDeviceInfoRepo::PackageName() { return Lower(Facts().identifier); }
std::string ZDeviceInfoRepo::GameName() { return Lower(Facts().productName); }
std::string ZDeviceInfoRepo::AppVersion() { return Lower(Facts().version); }
std::string ZDeviceInfoRepo::DeviceName() { return Lower(Facts().deviceName); }
std::string ZDeviceInfoRepo::DeviceOs() { return Lower(Facts().deviceOs); }
std::string ZDeviceInfoRepo::DeviceModel() { return Lower(Facts().deviceModel); }
int ZDeviceInfoRepo::ScreenWidth() { return Facts().screenWidth; }
int ZDeviceInfoRepo::ScreenHeight() { return Facts().screenHeight; }
float ZDeviceInfoRepo::ScreenDpi() { return Facts().screenDpi; }
std::string ZDeviceInfoRepo::DeviceGpu() { return Lower(Facts().gpu); }
std::string ZDeviceInfoRepo::DeviceCpu() { return Lower(Facts().cpu); }
std::string ZDeviceInfoRepo::Language() { return Facts().language; }

std::string ZDeviceInfoRepo::DeviceId() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.deviceId;
}

bool ZDeviceInfoRepo::IsUsableId(const std::string& id) { return id.size() > 3 && Lower(id) != "unknown"; }

std::string ZDeviceInfoRepo::GetDeviceId() {
  const ZDeviceFacts facts = Facts();
  try {
    if (facts.androidId)
      if (std::string id = facts.androidId(); IsUsableId(id)) return id;
    if (facts.advertisingId)
      if (std::string id = facts.advertisingId(); IsUsableId(id)) return id;
  } catch (...) {
    engine::Log::Warning("The device's own ids could not be read, one is derived: {}", engine::CaughtText());
  }
  if (std::string id = CreateUniqueString(); IsUsableId(id)) return id;
  return facts.engineDeviceId ? facts.engineDeviceId() : std::string();
}

std::string ZDeviceInfoRepo::CreateUniqueString() {
  const ZDeviceFacts facts = Facts();
  return Sha1Hex(facts.deviceModel + facts.deviceType + facts.gpu + facts.graphicsApi);
}

std::string Sha1Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1) return {};
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out.push_back(hex[digest[i] >> 4]);
    out.push_back(hex[digest[i] & 15]);
  }
  return out;
}

std::string NewGuid() {
  uuid_t id;
  uuid_generate_random(id);
  char text[37];
  uuid_unparse_lower(id, text);
  return text;
}

}  // namespace Zelmar::ZelmarCore
