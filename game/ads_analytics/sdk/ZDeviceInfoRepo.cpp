// Device facts and the stable device id.
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Sha1.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
// The mutex guards all the fields. The facts and their lowered copy are filled on first use, while
// deviceId is set by Init alone.
struct DeviceState {
  std::mutex mutex;
  std::optional<ZDeviceFacts> facts;
  std::optional<ZDeviceFacts> lowered;  // the texts the SDK sends, lowered once (read for every log)
  std::string deviceId;
};
DeviceState& S() { return ZRun::Current().Get<DeviceState>(); }

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can give.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Gives an empty string when the file is missing or empty, because getline then leaves the line
// untouched.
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

// Needs s.mutex held. It works on a copy, so Facts() keeps the original spelling. The language,
// device type and graphics API are not lowered.
const ZDeviceFacts& LoweredLocked(DeviceState& s) {
  if (!s.lowered) {
    ZDeviceFacts f = FactsLocked(s);
    for (std::string* text :
         {&f.identifier, &f.productName, &f.version, &f.deviceName, &f.deviceOs, &f.deviceModel, &f.gpu, &f.cpu})
      *text = Lower(*text);
    s.lowered = std::move(f);
  }
  return *s.lowered;
}

const ZDeviceFacts& Lowered() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return LoweredLocked(s);
}
}  // namespace

ZDeviceFacts ZDeviceFacts::FromHost() {
  // The facts the game itself uses: the app's from the settings, the machine's from the device layer.
  ZDeviceFacts f;
  f.identifier = engine::Application::identifier();
  f.productName = engine::Application::productName();
  f.version = engine::Application::version();
  f.language = engine::Application::systemLanguage();
  const engine::DeviceInfo& d = engine::Device::Info();
  f.deviceName = d.deviceName;
  f.deviceOs = d.operatingSystem;
  f.deviceModel = d.model;
  f.deviceType = d.deviceType;
  f.gpu = d.graphicsDeviceName;
  f.graphicsApi = d.graphicsApi;
  f.cpu = d.processorType;
  f.screenWidth = d.screenWidth;
  f.screenHeight = d.screenHeight;
  f.screenDpi = d.dpi;
  // The file is read when GetDeviceId calls this, not while the facts are collected. The two
  // platform id functions stay unset here, so on such facts the id chain begins with the hardware
  // hash.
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

// Runs in three steps: replace the facts, settle the id without the lock, then publish the id
// under it. The facts must come first, because a new id is derived from them.
void ZDeviceInfoRepo::Init(ZDeviceFacts facts) {
  {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.facts = std::move(facts);
    // Drops the lowered texts made from the old facts, so the next read builds them again from the
    // new ones.
    s.lowered.reset();
  }
  // The state's mutex must be free here: on a missing or unreadable entry the pool calls
  // GetDeviceId, which locks it through Facts() and would deadlock. When an id is already stored,
  // the lambda does not run and the stored id is returned, even if the hardware facts have changed
  // since.
  std::string id = ZDataPool::Instance()
                       .ComputeIfAbsent<std::string>("ZDeviceInfoRepo_Device_Id", [] { return GetDeviceId(); })
                       .second;
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.deviceId = id;
}

const ZDeviceFacts& ZDeviceInfoRepo::Facts() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return FactsLocked(s);
}

std::string ZDeviceInfoRepo::PackageName() { return Lowered().identifier; }
std::string ZDeviceInfoRepo::GameName() { return Lowered().productName; }
std::string ZDeviceInfoRepo::AppVersion() { return Lowered().version; }
std::string ZDeviceInfoRepo::DeviceName() { return Lowered().deviceName; }
std::string ZDeviceInfoRepo::DeviceOs() { return Lowered().deviceOs; }
std::string ZDeviceInfoRepo::DeviceModel() { return Lowered().deviceModel; }
int ZDeviceInfoRepo::ScreenWidth() { return Facts().screenWidth; }
int ZDeviceInfoRepo::ScreenHeight() { return Facts().screenHeight; }
float ZDeviceInfoRepo::ScreenDpi() { return Facts().screenDpi; }
std::string ZDeviceInfoRepo::DeviceGpu() { return Lowered().gpu; }
std::string ZDeviceInfoRepo::DeviceCpu() { return Lowered().cpu; }
std::string ZDeviceInfoRepo::Language() { return Facts().language; }

// Empty until Init has settled the id.
std::string ZDeviceInfoRepo::DeviceId() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.deviceId;
}

// The length test turns away empty and very short ids: "abc" fails and "abcd" passes. The
// comparison ignores case, so "Unknown" and "UNKNOWN" fail too.
bool ZDeviceInfoRepo::IsUsableId(const std::string& id) { return id.size() > 3 && Lower(id) != "unknown"; }

// Works on a copy of the facts, so the platform functions run without the state's mutex held. An
// id that is not usable falls through to the next candidate.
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

// Uses the facts in their original case and joins them without separators. Changing the case, the
// order or the set of names would give the same device a different id wherever none is stored yet.
std::string ZDeviceInfoRepo::CreateUniqueString() {
  const ZDeviceFacts facts = Facts();
  return Sha1Hex(facts.deviceModel + facts.deviceType + facts.gpu + facts.graphicsApi);
}

std::string Sha1Hex(const std::string& text) { return engine::Sha1::Hex(text); }

std::string NewGuid() {
  // A log's uuid is made on the main thread for every log: a per-thread generator seeded once
  // from the system's entropy (libuuid reseeds and makes system calls on every call).
  thread_local std::mt19937_64 bits = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  // Two draws give 128 random bits. The next two lines then overwrite six of them with the fixed
  // version and variant bits.
  uint64_t high = bits(), low = bits();
  high = (high & ~0xF000ULL) | 0x4000ULL;            // version 4
  low = (low & ~(0xC0ULL << 56)) | (0x80ULL << 56);  // variant 10xx
  static constexpr char hex[] = "0123456789abcdef";
  // The text starts as 36 dashes, and the loop overwrites all but four of them with the 32 hex
  // digits.
  std::string text(36, '-');
  std::size_t at = 0;
  for (int nibble = 0; nibble < 32; ++nibble) {
    // Steps over the dashes that close the groups of 8, 4, 4 and 4 digits. Digit 12 finds at == 13
    // and is written at 14, which is where the version's 4 appears.
    if (at == 8 || at == 13 || at == 18 || at == 23) ++at;
    const uint64_t word = nibble < 16 ? high : low;
    // Takes digits from the top of each word down: digit 0 shifts high by 60 and digit 15 by 0,
    // then digit 16 starts again with low shifted by 60.
    text[at++] = hex[(word >> (60 - 4 * (nibble % 16))) & 0xF];
  }
  return text;
}

}  // namespace Zelmar::ZelmarCore
