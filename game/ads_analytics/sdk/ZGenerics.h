// ZGenerics: the SDK's type discovery as a fixed registry. GetInstances<T>() makes one new
// instance of every implementation of T, in registration order; an implementation whose
// creation throws is skipped. Tests may replace a run's list.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace ZGenerics {

template <class T>
using Factory = std::function<std::unique_ptr<T>()>;

// The compiled implementations of T, in declaration order (specialised per contract).
template <class T>
std::vector<Factory<T>> Defaults();

template <class T>
struct FactoryList {
  std::mutex mutex;
  std::optional<std::vector<Factory<T>>> list;
};

// Replaces the implementations of T for this run.
template <class T>
void SetFactories(std::vector<Factory<T>> factories) {
  auto& slot = ZRun::Current().Get<FactoryList<T>>();
  std::lock_guard lock(slot.mutex);
  slot.list = std::move(factories);
}

template <class T>
std::vector<std::unique_ptr<T>> GetInstances() {
  std::vector<Factory<T>> factories;
  {
    auto& slot = ZRun::Current().Get<FactoryList<T>>();
    std::lock_guard lock(slot.mutex);
    if (!slot.list) slot.list = Defaults<T>();
    factories = *slot.list;
  }
  std::vector<std::unique_ptr<T>> out;
  for (auto& make : factories) {
    try {
      if (auto made = make()) out.push_back(std::move(made));
    } catch (...) {
      engine::Log::Warning("An SDK service could not be made: {}", engine::CaughtText());
    }
  }
  return out;
}

}  // namespace ZGenerics

}  // namespace Zelmar::ZelmarCore
