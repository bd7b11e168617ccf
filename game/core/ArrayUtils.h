// ArrayUtils: cyclic stepping, copy-on-edit insert and remove, shuffles and threshold lookups.
#pragma once

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

class ArrayUtils {
 public:
  template <class T>
  static const T& GetNext(const std::vector<T>& array, int& currentIndex) {
    currentIndex = currentIndex + 1 >= static_cast<int>(array.size()) ? 0 : currentIndex + 1;
    return array.at(static_cast<size_t>(currentIndex));
  }
  template <class T>
  static const T& GetPrevious(const std::vector<T>& array, int& currentIndex) {
    currentIndex = currentIndex - 1 < 0 ? static_cast<int>(array.size()) - 1 : currentIndex - 1;
    return array.at(static_cast<size_t>(currentIndex));
  }
  template <class T>
  static int IndexOf(const std::vector<T>& array, const T& item) {
    auto it = std::find(array.begin(), array.end(), item);
    return it == array.end() ? -1 : static_cast<int>(it - array.begin());
  }
  // Replaces the array by a copy with item appended.
  template <class T>
  static void InsertLast(std::vector<T>& array, T item) {
    std::vector<T> copy = array;
    copy.push_back(std::move(item));
    array = std::move(copy);
  }
  // Replaces the array by a copy without the element; throws "Index is out of range." when absent.
  template <class T>
  static void RemoveAt(std::vector<T>& array, int index) {
    if (index < 0 || index >= static_cast<int>(array.size())) throw std::out_of_range("Index is out of range.");
    std::vector<T> copy;
    copy.reserve(array.size() - 1);
    for (int i = 0; i < static_cast<int>(array.size()); ++i)
      if (i != index) copy.push_back(array[static_cast<size_t>(i)]);
    array = std::move(copy);
  }
  // A shuffled copy (Fisher-Yates from the end) with a freshly seeded generator.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& array) {
    std::vector<T> copy = array;
    std::mt19937 gen(static_cast<uint32_t>(engine::Random::Range(0, 0x7fffffff)));
    for (size_t n = copy.size(); n >= 2; --n) {
      std::uniform_int_distribution<size_t> d(0, n - 1);
      std::swap(copy[n - 1], copy[d(gen)]);
    }
    return copy;
  }
  // Over an ascending list: the first element above value, else the last.
  static float GetMax(const std::vector<float>& values, float value) {
    for (float v : values)
      if (v > value) return v;
    return values.empty() ? 0.0f : values.back();
  }
  // Over an ascending list: the last element at or below value, else the first.
  static float GetMin(const std::vector<float>& values, float value) {
    for (auto it = values.rbegin(); it != values.rend(); ++it)
      if (*it <= value) return *it;
    return values.empty() ? 0.0f : values.front();
  }
  static std::pair<float, float> GetValueRange(const std::vector<float>& values, float currentValue) {
    return {GetMin(values, currentValue), GetMax(values, currentValue)};
  }
};
