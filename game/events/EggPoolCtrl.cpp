/*
 * Keeps three lists aligned by kind index: the kinds, their pools and their last fall times.
 * Enabling starts a round by resetting the clock, allowances and fall times, while eggs pooled
 * earlier are kept for reuse. GetRandomEggInfo picks a kind and charges its allowance at once;
 * GetFallEgg then finds an object for it. That object is still inactive, so it has to be spawned
 * before the next request, or the same one is handed out again.
 */
#include "game/events/EggPoolCtrl.h"

#include <limits>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/DataCache.h"
#include "game/events/FallEggCtrl.h"

// Passed by reference: PrepareRound empties the cached name, so one bonus serves one round.
void EggPoolCtrl::OnEnable() { PrepareRound(DataCache::BonusEgg()); }

void EggPoolCtrl::PrepareRound(std::string& bonusEgg) {
  _gameStartTime = engine::Time::time();
  _eggPools.resize(_eggInfos.size());
  // Minus infinity makes the time since the last egg infinite, so a first egg waits only for
  // SpawnAt.
  _lastSpawnTime.assign(_eggInfos.size(), -std::numeric_limits<float>::infinity());
  for (FallEggInfo& kind : _eggInfos) {
    kind.CountEgg = kind.LimitAmount;
    if (!bonusEgg.empty() && kind.Egg && kind.Egg->gameObject().name() == bonusEgg) {
      if (kind.CountEgg != FallEggInfo::UNLIMITED) kind.CountEgg += 1;
      // Clearing the name also ends the matching: a limit of 3 becomes 4 for the first kind that
      // fits, and later namesakes keep theirs.
      bonusEgg.clear();
    }
  }
  if (!bonusEgg.empty()) {
    engine::Log::Error("EggPoolCtrl on '{}': no egg kind named '{}' for the bonus egg", path(), bonusEgg);
    bonusEgg.clear();
  }
}

float EggPoolCtrl::RoundTime() const { return engine::Time::time() - _gameStartTime; }

// Works by address, so kind must be an element of _eggInfos itself, not a copy.
std::size_t EggPoolCtrl::IndexOf(const FallEggInfo& kind) const {
  return static_cast<std::size_t>(&kind - _eggInfos.data());
}

bool EggPoolCtrl::CanSpawnEgg(const FallEggInfo& kind, float time) const {
  const std::size_t i = IndexOf(kind);
  const float last = i < _lastSpawnTime.size() ? _lastSpawnTime[i] : -std::numeric_limits<float>::infinity();
  return kind.Egg && (kind.CountEgg == FallEggInfo::UNLIMITED || kind.CountEgg > 0) && time >= kind.SpawnAt &&
         time - last >= kind.SpawnInterval;
}

FallEggInfo* EggPoolCtrl::GetRandomEggInfo() {
  const float t = RoundTime();
  std::vector<FallEggInfo*> candidates;
  for (FallEggInfo& kind : _eggInfos)
    if (CanSpawnEgg(kind, t)) candidates.push_back(&kind);
  if (candidates.empty()) return nullptr;
  FallEggInfo* kind =
      candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  if (IndexOf(*kind) < _lastSpawnTime.size()) _lastSpawnTime[IndexOf(*kind)] = t;
  // An unlimited kind holds -1 and is left untouched here; counting it down would lose that mark.
  if (kind->CountEgg > 0) kind->CountEgg -= 1;
  return kind;
}

FallEggCtrl* EggPoolCtrl::GetFallEgg(FallEggInfo& kind, engine::GameObject* parent) {
  const std::size_t i = IndexOf(kind);
  if (i >= _eggInfos.size() || !kind.Egg) return nullptr;
  if (_eggPools.size() < _eggInfos.size()) _eggPools.resize(_eggInfos.size());
  for (const auto& egg : _eggPools[i])
    if (egg && egg->CanSpawn()) return egg.Get();
  FallEggCtrl* copy = engine::Instantiate(kind.Egg.Get(), parent);
  if (copy) {
    copy->gameObject().SetActive(false);
    _eggPools[i].emplace_back(copy);
  }
  return copy;
}

void EggPoolCtrl::ReturnAllToPool() {
  for (auto& pool : _eggPools)
    for (const auto& egg : pool)
      if (egg) {
        egg->transform().SetLocalPosition({0, 0, 0});
        egg->gameObject().SetActive(false);
      }
}

const std::vector<engine::Ref<FallEggCtrl>>& EggPoolCtrl::Pool(const FallEggInfo& kind) const {
  static const std::vector<engine::Ref<FallEggCtrl>> none;
  const std::size_t i = IndexOf(kind);
  return i < _eggPools.size() ? _eggPools[i] : none;
}
