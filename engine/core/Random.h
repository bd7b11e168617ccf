// The random source: seeded, so tests can fix the draws.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void InitState(uint32_t seed);         // reseed the shared generator
  static int Range(int min, int maxExclusive);  // [min, max); returns min when max <= min
  static float Range(float min, float max);     // [min, max], both ends included
  static float Value();                         // [0, 1], both ends included
  static float HalfOpen(float total);           // [0, total)
  static std::mt19937& Generator();             // for shuffles
};

}  // namespace engine
