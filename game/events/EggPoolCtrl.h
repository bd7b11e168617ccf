// EggPoolCtrl: chooses which kind of egg falls next and recycles the egg objects, one pool per
// kind. A kind may fall while its round allowance lasts, once its start time has come and its
// interval since its last egg has passed; among those one is drawn uniformly. The round clock is
// game time since the screen was enabled, so the intro counts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/FallEggInfo.h"

class FallEggCtrl;

class EggPoolCtrl : public engine::Script {
  QUIMBEL_COMPONENT(EggPoolCtrl, engine::Script)
 public:
  std::vector<FallEggInfo> _eggInfos;

  void Fields(engine::FieldVisitor& v) override { v.Field("_eggInfos", _eggInfos); }

  // A fresh round: allowances from the limits, plus one for the kind whose template is named
  // bonusEgg (an unlimited kind stays unlimited), which clears bonusEgg; no kind has fallen yet.
  void PrepareRound(std::string& bonusEgg);
  float RoundTime() const;  // game seconds since PrepareRound

  bool CanSpawnEgg(const FallEggInfo& kind, float time) const;
  // Draws a kind among those that may fall now and counts its egg; null when none may.
  FallEggInfo* GetRandomEggInfo();
  // An inactive egg of the kind's pool, else a new copy of its template under parent.
  FallEggCtrl* GetFallEgg(FallEggInfo& kind, engine::GameObject* parent);
  void ReturnAllToPool();  // every egg inactive, back at local position zero

  const std::vector<engine::Ref<FallEggCtrl>>& Pool(const FallEggInfo& kind) const;

 protected:
  void OnEnable() override;

 private:
  std::size_t IndexOf(const FallEggInfo& kind) const;

  std::vector<std::vector<engine::Ref<FallEggCtrl>>> _eggPools;  // by kind, in _eggInfos order
  std::vector<float> _lastSpawnTime;                             // round time, by kind
  float _gameStartTime = 0.0f;
};
