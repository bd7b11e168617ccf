/*
 * Serves audio clips from an asset whose slots Fields exposes to a visitor. Named lookups share
 * one linear search, while the home music follows the event that HolidayEventManager reports at
 * the moment of the call.
 */
#include "game/core/GameSoundSO.h"

#include "game/core/HolidayEventManager.h"

void GameSoundSO::Fields(engine::FieldVisitor& v) {
  v.Field("BG_Supermarket", BG_Supermarket);
  v.Field("BG_Home", BG_Home);
  v.Field("BG_Home_Valentine", BG_Home_Valentine);
  v.Field("BG_Home_Easter", BG_Home_Easter);
  v.Field("BG_Fishing_Summer", BG_Fishing_Summer);
  v.Field("BG_Home_Catch", BG_Home_Catch);
  v.Field("BG_JellyLive", BG_JellyLive);
  v.Field("BG_PartimeJob", BG_PartimeJob);
  v.Field("BG_MakeJelly", BG_MakeJelly);
  v.Field("Sounds", Sounds);
  v.Field("PetSounds", PetSounds);
}

namespace {
// Skips null entries, lets the first of several equal names win and gives nullptr when nothing
// matches.
engine::AudioClip* FindByName(const std::vector<engine::AudioClip*>& clips, const std::string& name) {
  for (engine::AudioClip* c : clips)
    if (c && c->name() == name) return c;
  return nullptr;
}
}  // namespace

engine::AudioClip* GameSoundSO::GetSound(const std::string& name) const { return FindByName(Sounds, name); }
engine::AudioClip* GameSoundSO::GetPetSound(const std::string& name) const { return FindByName(PetSounds, name); }

engine::AudioClip* GameSoundSO::GetHomeSound() const {
  HolidayEventManager* events = HolidayEventManager::Instance();
  // Without a manager the event counts as None, so the plain home track plays, as it does for
  // Halloween, Noel and Summer.
  HolidayEventType current = events ? events->GetCurrentEvent() : HolidayEventType::None;
  if (current == HolidayEventType::Valentine) return BG_Home_Valentine;
  if (current == HolidayEventType::Easter) return BG_Home_Easter;
  return BG_Home;
}
