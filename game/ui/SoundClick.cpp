/*
 * Wires the click sound in Awake, falling back to the button on its own object.
 */
#include "game/ui/SoundClick.h"

#include "game/core/AudioManager.h"

void SoundClick::Awake() {
  if (!_button) _button = GetComponent<engine::Button>();
  if (!_button) return;
  _button->onClick.Add(this, [] {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioClick();
  });
}
