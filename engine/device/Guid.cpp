// GUIDs from the kernel's random bytes.
#include "engine/device/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <random>

namespace engine {

namespace {

void RandomBytes(unsigned char* out, std::size_t size) {
  std::size_t got = 0;
  // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
  // on from got and retries on EINTR. Another error leaves the remaining bytes to the fallback.
  while (got < size) {
    const ssize_t n = ::getrandom(out + got, size - got, 0);
    if (n > 0) got += static_cast<std::size_t>(n);
    else if (n < 0 && errno != EINTR) break;
  }
  if (got == size) return;
  std::random_device device;  // no getrandom: the library's own source
  for (; got < size; ++got) out[got] = static_cast<unsigned char>(device());
}

}  // namespace

std::string Guid::NewText() {
  unsigned char id[16];
  RandomBytes(id, sizeof id);
  // Keeps the low half of the byte and sets the high half: 0xAB becomes 0x4B, so the 13th digit is
  // 4.
  id[6] = static_cast<unsigned char>((id[6] & 0x0F) | 0x40);  // version 4
  id[8] = static_cast<unsigned char>((id[8] & 0x3F) | 0x80);  // variant 10xx
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[id[i] >> 4]);
    text.push_back(kHex[id[i] & 0xF]);
  }
  return text;
}

}  // namespace engine
