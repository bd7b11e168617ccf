/*
 * Keeps the sea stocked. StartSpawnAndBG starts the fisher, the music and a routine that spawns
 * the first school one by one; each spawn takes a creature from the pool, lists it, draws its data
 * and launches it through FishCtrl. When a swim ends, RemoveFish unlists the creature and spawns
 * another after a delay, as long as isFishing is true. Other classes reach the sea through
 * Instance, which Awake fills.
 */
#include "game/supermarket_seafood/FishingEvent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "game/core/AudioManager.h"
#include "game/core/ResourceManager.h"
#include "game/supermarket_seafood/Fisher.h"
#include "game/supermarket_seafood/FishCtrl.h"
#include "game/ui/GameManager.h"

namespace {
struct LiveSpawner {
  engine::Ref<FishingEvent> spawner;
};
}  // namespace

FishingEvent* FishingEvent::Instance() { return engine::RunLocal<LiveSpawner>().spawner.Get(); }

void FishingEvent::Fields(engine::FieldVisitor& v) {
  v.Field("fisher", fisher);
  v.Field("canvasRectTransform", canvasRectTransform);
  v.Field("fishContain", fishContain);
  v.Field("fishArea", fishArea);
  v.Field("pooler", pooler);
}

void FishingEvent::Awake() { engine::RunLocal<LiveSpawner>().spawner = engine::Ref<FishingEvent>(this); }

void FishingEvent::StartSpawnAndBG() {
  isFishing = true;
  if (fisher) fisher->OnTurnOn();
  gameObject().SetActive(true);
  // Seven creatures at 2 s intervals: the first comes at once and the last after about 12 s.
  fishSpawnCoroutine = StartInitStartFish(kStartFish);
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (game && audio && game->GameSound()) audio->PlayBMG(game->GameSound()->BG_Fishing_Summer);
}

void FishingEvent::StopSpawnAndBG() {
  isFishing = false;
  if (fisher) fisher->OnTurnOff();
  if (fishSpawnCoroutine) StopCoroutine(fishSpawnCoroutine);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopSoundLoop();
}

engine::RoutineHandle FishingEvent::StartInitStartFish(int count) {
  return StartCoroutine(InitStartFish(engine::Ref<FishingEvent>(this), count));
}

// Static, with a Ref to the spawner, because the object can be destroyed while the routine waits;
// the Ref is tested again after each wait.
engine::Routine FishingEvent::InitStartFish(engine::Ref<FishingEvent> self, int count) {
  Fish* recorded = nullptr;
  for (int i = 0; i < count; ++i) {
    if (!self) co_return;
    float wait = kSpawnGap;
    self->SpawnFish();
    co_await engine::WaitForNextFrame{};
    if (!self) co_return;
    Fish* last = self->listFish.empty() ? nullptr : self->listFish.back().Get();
    // An unchanged last entry means that the pool gave the same object again, or that the spawn
    // failed and its entry was taken off. Either way the next wait is 4 s instead of 2.
    if (recorded && last == recorded) wait = kSameObjectGap;
    recorded = last;
    co_await engine::WaitForSeconds{wait};
  }
}

void FishingEvent::SpawnFish() {
  Fish* fish = pooler ? pooler->GetObject<Fish>() : nullptr;
  if (!fish) {
    engine::Log::Error("FishingEvent on '{}': the pool gave no creature", path());
    return;
  }
  // Listed before its data is known; on failure pop_back takes off exactly this entry, as nothing
  // in between changes the list.
  listFish.emplace_back(fish);
  if (!SetFishData(fish) || !fish->fishCtrl) {
    listFish.pop_back();
    fish->gameObject().SetActive(false);
    return;
  }
  fish->fishCtrl->InitFish(fish);
}

bool FishingEvent::SetFishData(Fish* fish) {
  fish->fishSO = GetFishData();
  return fish->fishSO != nullptr;
}

// Each asset owns a stretch of the total as long as its Rate. With rates 5, 0, 3, 2 and r = 6, the
// first leaves r = 1, the second is skipped, and 1 < 3 picks the third. Both loops must skip the
// same assets, or r would not match the total.
FishSO* FishingEvent::GetFishData() const {
  std::vector<FishSO*> assets = ResourceManager::Instance().LoadAllSo<FishSO>(false);
  float total = 0;
  FishSO* lastWeighted = nullptr;
  for (FishSO* asset : assets) {
    if (asset->Rate <= 0) continue;
    total += asset->Rate;
    lastWeighted = asset;
  }
  if (!lastWeighted) {
    engine::Log::Error("FishingEvent: no FishSO has a positive Rate; no creature is spawned");
    return nullptr;
  }
  float r = engine::Random::HalfOpen(total);
  for (FishSO* asset : assets) {
    if (asset->Rate <= 0) continue;
    if (r < asset->Rate) return asset;
    r -= asset->Rate;
  }
  return lastWeighted;  // rounding left r at the very end
}

void FishingEvent::RemoveFish(Fish* fish) {
  if (!isFishing) return;
  StartCoroutine(DelaySpawnFish(engine::Ref<FishingEvent>(this), engine::Ref<Fish>(fish), kRespawnDelay));
}

void FishingEvent::RemoveFromList(Fish* fish) {
  auto it =
      std::find_if(listFish.begin(), listFish.end(), [fish](const engine::Ref<Fish>& f) { return f.Get() == fish; });
  if (it != listFish.end()) listFish.erase(it);
}

// The creature leaves the list before the wait, so its height no longer limits the draws for new
// ones.
engine::Routine FishingEvent::DelaySpawnFish(engine::Ref<FishingEvent> self, engine::Ref<Fish> fish, float delay) {
  if (!self) co_return;
  self->RemoveFromList(fish.Get());
  co_await engine::WaitForSeconds{delay};
  if (self) self->SpawnFish();
}
