// Reachable when an interface other than loopback is up and has an address.
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>

namespace engine {

namespace {
// -1: read the machine; otherwise the value of NetworkReachability.
std::atomic<int> g_forced{-1};

bool HasExternalInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* it = list; it && !found; it = it->ifa_next)
    found =
        it->ifa_addr && (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING) && !(it->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return found;
}
}  // namespace

NetworkReachability Reachability::Current() {
  int forced = g_forced.load();
  if (forced >= 0) return static_cast<NetworkReachability>(forced);
  return HasExternalInterface() ? NetworkReachability::Reachable : NetworkReachability::NotReachable;
}

void Reachability::Set(std::optional<NetworkReachability> value) {
  g_forced.store(value ? static_cast<int>(*value) : -1);
}

}  // namespace engine
