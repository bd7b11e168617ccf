// SHA-1 (FIPS 180-4), computed here: a start then maps no crypto library for the few digests the
// game takes.
#include "engine/device/Sha1.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// n must be from 1 to 31, as a shift by 32 is undefined; the calls here use 1, 5 and 30.
constexpr uint32_t Rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Mixes one 64-byte block into the state. Each block builds on the result of the one before, so
// blocks must come in message order.
void Block(uint32_t state[5], const unsigned char* block) {
  uint32_t w[80];
  // Words are put together with the high byte first whatever the machine's own order: 61 62 63 80
  // becomes 0x61626380.
  for (int i = 0; i < 16; ++i)
    w[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 | uint32_t{block[4 * i + 2]} << 8 |
           uint32_t{block[4 * i + 3]};
  for (int i = 16; i < 80; ++i) w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
  for (int i = 0; i < 80; ++i) {
    uint32_t f, k;
    if (i < 20) f = (b & c) | (~b & d), k = 0x5A827999;
    else if (i < 40) f = b ^ c ^ d, k = 0x6ED9EBA1;
    else if (i < 60) f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
    else f = b ^ c ^ d, k = 0xCA62C1D6;
    // Worked out before the shift below, which moves the values from e back to a so that each is
    // copied before it is overwritten.
    const uint32_t next = Rotl(a, 5) + f + e + k + w[i];
    e = d;
    d = c;
    c = Rotl(b, 30);
    b = a;
    a = next;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
  state[4] += e;
}

}  // namespace

std::array<unsigned char, 20> Sha1::Digest(std::string_view bytes) {
  uint32_t state[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Rounds down to full blocks: 150 bytes give 128 here and a rest of 22.
  std::size_t whole = bytes.size() / 64 * 64;
  for (std::size_t at = 0; at < whole; at += 64) Block(state, data + at);
  // The tail, a one bit, zeros and the length in bits: one or two more blocks.
  unsigned char tail[128] = {};
  const std::size_t rest = bytes.size() - whole;
  // An empty view may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (rest) std::memcpy(tail, data + whole, rest);
  tail[rest] = 0x80;
  // The 0x80 byte and the 8 length bytes need 9 places: a rest of 55 just fills 64, while 56 needs
  // a second block.
  const std::size_t tailSize = rest < 56 ? 64 : 128;
  const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
  // The length goes into the last 8 bytes, high byte first: for 3 bytes, the final byte is 24.
  for (int i = 0; i < 8; ++i) tail[tailSize - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
  for (std::size_t at = 0; at < tailSize; at += 64) Block(state, tail + at);
  std::array<unsigned char, 20> digest{};
  // Takes each word's high byte first: i = 5 reads state[1] shifted right by 16.
  for (int i = 0; i < 20; ++i) digest[i] = static_cast<unsigned char>(state[i / 4] >> (24 - 8 * (i % 4)));
  return digest;
}

std::string Sha1::Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(40);
  for (unsigned char byte : Digest(bytes)) {
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0xF]);
  }
  return out;
}

}  // namespace engine
