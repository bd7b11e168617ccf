// Process-wide advertising id state.
#include "engine/device/AdvertisingId.h"

#include <mutex>
#include <stdexcept>

namespace engine {

namespace {
std::mutex g_mutex;
std::optional<std::string> g_id;
// Kept apart from g_id, so clearing the failure brings the stored id back.
std::optional<std::string> g_failure;
}  // namespace

std::optional<std::string> AdvertisingId::Get() {
  std::lock_guard lock(g_mutex);
  // A set failure wins over a stored id; the guard unlocks the mutex as the exception leaves.
  if (g_failure) throw std::runtime_error(*g_failure);
  return g_id;
}

void AdvertisingId::Set(std::optional<std::string> id) {
  std::lock_guard lock(g_mutex);
  g_id = std::move(id);
}

void AdvertisingId::SetFailure(std::optional<std::string> message) {
  std::lock_guard lock(g_mutex);
  g_failure = std::move(message);
}

}  // namespace engine
