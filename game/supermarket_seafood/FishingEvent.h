// FishingEvent: the sea of the fishing half. It keeps the creatures in play (listFish, in spawn
// order), spawns a first school at the start and one more 3 s after each swim that ends while
// fishing is on, and draws each creature's data by weight over the seafood catalogue.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FishSO.h"
#include "game/core/Pooler.h"
#include "game/supermarket_seafood/Fish.h"

class Fisher;

class FishingEvent : public engine::Script {
  QUIMBEL_COMPONENT(FishingEvent, engine::Script)
 public:
  static constexpr int kStartFish = 7;
  static constexpr float kSpawnGap = 2;  // between the first school's creatures
  static constexpr float kSameObjectGap = 4;
  static constexpr float kRespawnDelay = 3;

  static FishingEvent* Instance();  // the live spawner, set at creation

  engine::Ref<::Fisher> fisher;
  engine::Ref<engine::RectTransform> canvasRectTransform;
  engine::Ref<engine::RectTransform> fishContain;
  engine::Ref<engine::RectTransform> fishArea;
  engine::Ref<Vek::Packages::DesignPattern::Pooler> pooler;
  std::vector<engine::Ref<Fish>> listFish;
  engine::RoutineHandle fishSpawnCoroutine;
  bool isFishing = true;

  void Fields(engine::FieldVisitor& v) override;

  std::vector<engine::Ref<Fish>>& ListFish() { return listFish; }
  engine::RectTransform* CanvasRectTransform() const { return canvasRectTransform.Get(); }
  engine::RectTransform* FishContain() const { return fishContain.Get(); }
  engine::RectTransform* FishArea() const { return fishArea.Get(); }
  ::Fisher* Fisher() const { return fisher.Get(); }

  void StartSpawnAndBG();
  void StopSpawnAndBG();
  // Spawns count creatures, 2 s apart (4 s when the pool handed back the last one again).
  engine::RoutineHandle StartInitStartFish(int count);
  void SpawnFish();
  bool SetFishData(Fish* fish);  // false when the draw gives nothing
  // A creature drawn by Rate in load order; nullptr (logged) without assets or positive weights.
  FishSO* GetFishData() const;
  void RemoveFish(Fish* fish);
  void RemoveFromList(Fish* fish);  // the first entry of that creature

 protected:
  void Awake() override;

 private:
  static engine::Routine InitStartFish(engine::Ref<FishingEvent> self, int count);
  static engine::Routine DelaySpawnFish(engine::Ref<FishingEvent> self, engine::Ref<Fish> fish, float delay);
};
