// The process's resident memory, for the long runs that check it stays flat, and whether the
// build runs under AddressSanitizer (QUIMBEL_ASAN), where resident memory is not meaningful.
#pragma once

#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define QUIMBEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIMBEL_ASAN 1
#endif
#endif

namespace testsupport {

// Resident set size in bytes.
inline long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

}  // namespace testsupport
