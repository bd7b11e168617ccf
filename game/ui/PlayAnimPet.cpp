/*
 * Asks ItemDecorManager for the equipped pet on each accepted tap and builds both animation names
 * from it: a pet named "cat" plays "act-cat", then loops "idle-cat". The sound is optional and
 * starts before the animation. _canPlayAnim locks the taps until the first completion or a failure
 * to start.
 */
#include "game/ui/PlayAnimPet.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "game/core/AudioManager.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/GameManager.h"

void PlayAnimPet::Fields(engine::FieldVisitor& v) {
  v.Field("_skeleton", _skeleton);
  v.Field("_canPlayAnim", _canPlayAnim);
}

void PlayAnimPet::Awake() {
  _button = GetComponent<engine::Button>();
  if (!_button) return;
  engine::BindClick(_button, this, &PlayAnimPet::OnClick);
}

void PlayAnimPet::OnClick() {
  if (!_canPlayAnim || !_skeleton) return;
  ItemDecorManager* decor = ItemDecorManager::Instance();
  const std::string pet = decor ? decor->GetDataNamePet() : std::string();
  if (pet.empty()) {
    engine::Log::Error("PlayAnimPet on '{}': no pet is equipped", path());
    return;
  }
  _canPlayAnim = false;
  GameManager* game = GameManager::Instance();
  if (game && game->GameSound()) {
    AudioManager* audio = AudioManager::Instance();
    if (engine::AudioClip* clip = game->GameSound()->GetPetSound(pet); clip && audio) audio->PlaySoundEffect(clip);
  }
  engine::SkeletonGraphic& graphic = *_skeleton;
  // The animation state is used just below, so the skeleton has to be set up first.
  if (!graphic.IsValid()) graphic.Initialize(false);
  engine::Ref<PlayAnimPet> self(this);
  try {
    engine::TrackEntryPtr entry = graphic.animationState()->SetAnimation(0, "act-" + pet, false);
    // Shared by the handler's copies, so only the first completion acts. The pet's name is
    // captured by value, so the idle loop matches the played pet even if another is equipped
    // meanwhile.
    auto done = std::make_shared<bool>(false);
    entry->Complete.Add([self, pet, done](engine::TrackEntry*) {
      if (*done || !self) return;
      *done = true;
      self->_canPlayAnim = true;
      if (self->_skeleton) self->_skeleton->animationState()->SetAnimation(0, "idle-" + pet, true);
    });
  } catch (const std::exception& e) {
    // A missing animation would never complete and lock the taps for the run.
    engine::Log::Error("PlayAnimPet on '{}': {}", path(), e.what());
    _canPlayAnim = true;
  }
}
