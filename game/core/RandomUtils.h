// RandomUtils: uniform and weighted picks on the engine's random source.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

class RandomUtils {
 public:
  // The element at a uniform index; the default value for an empty array.
  template <class T>
  static T Random(const std::vector<T>& array) {
    if (array.empty()) return T{};
    return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
  }

  // A uniform pick among the elements not in exclude; the default value when none is left.
  template <class T>
  static T Random(const std::vector<T>& array, const std::vector<T>& exclude) {
    auto allowed = [&](const T& v) { return std::find(exclude.begin(), exclude.end(), v) == exclude.end(); };
    if (std::none_of(array.begin(), array.end(), allowed)) return T{};
    for (;;) {
      const T& v = array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
      if (allowed(v)) return v;
    }
  }

  // The first index whose running sum of weights exceeds sum * U[0, 1]; -1 when none does.
  static int SelectProbabilityIndex(const std::vector<float>& probabilities) {
    float total = 0.0f;
    for (float p : probabilities) total += p;
    float r = total * engine::Random::Value();
    float running = 0.0f;
    for (size_t i = 0; i < probabilities.size(); ++i) {
      running += probabilities[i];
      if (running > r) return static_cast<int>(i);
    }
    return -1;
  }

  template <class T, class F>
  static std::vector<T> RandomFrequence(F /*getCount*/, const std::vector<T>& /*source*/) {
    return {};
  }
};
