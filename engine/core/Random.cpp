/*
 * Draws numbers from one shared generator that starts from a fixed seed, so the same draws in the
 * same order repeat until InitState sets another seed.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <mutex>

namespace engine {
namespace {
std::mt19937& Gen() {
  static std::mt19937 g(5489u);
  return g;
}
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
}  // namespace

void Random::InitState(uint32_t seed) {
  std::lock_guard lock(Mutex());
  Gen().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
  // An empty range returns without a draw, so the sequence does not advance.
  if (maxExclusive <= min) return min;
  std::lock_guard lock(Mutex());
  std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int>(d(Gen()));
}

float Random::Value() {
  std::lock_guard lock(Mutex());
  // 2^24 + 1 equally likely steps so that both 0 and 1 can come out.
  std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
  return static_cast<float>(d(Gen())) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  // Value takes the mutex itself; it is not recursive, so locking here too would deadlock.
  return min + (max - min) * Value();
}

float Random::HalfOpen(float total) {
  if (total <= 0.0f) return 0.0f;
  std::lock_guard lock(Mutex());
  std::uniform_real_distribution<float> d(0.0f, total);
  float v = d(Gen());
  // Rounding can yield total itself; the next float below it keeps that end excluded.
  return v >= total ? std::nextafter(total, 0.0f) : v;
}

std::mt19937& Random::Generator() { return Gen(); }

}  // namespace engine
