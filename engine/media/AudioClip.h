// AudioClip: a sound asset described by JSON — {"length": 1.5, "tone": 440} — with an optional
// WAV beside it; without one the desktop back-end plays a tone of that frequency (0: silence).
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  float length = 1.0f;  // seconds
  float tone = 0.0f;    // Hz of the generated sound when there is no WAV
  int frequency = 44100;
  int channels = 1;
  std::string wavPath;  // absolute path of the WAV beside the descriptor, if any
};

void from_json(const nlohmann::json& j, AudioClip& clip);
void to_json(nlohmann::json& j, const AudioClip& clip);

}  // namespace engine
