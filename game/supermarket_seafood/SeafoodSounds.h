// SeafoodSounds: the fishing and kitchen sounds, found by name in the game sound table.
#pragma once

#include <string>

#include "engine/media/AudioClip.h"

namespace SeafoodSounds {

// The clip of that name in the game sound table; nullptr (logged) when missing.
const engine::AudioClip* Get(const std::string& name);
void Play(const std::string& name);      // one shot
void PlayLoop(const std::string& name);  // on the loop source
void StopLoop();

}  // namespace SeafoodSounds
