// AudioClip: JSON fields.
#include "engine/media/AudioClip.h"

#include <nlohmann/json.hpp>

namespace engine {

void from_json(const nlohmann::json& j, AudioClip& clip) {
  clip.length = j.value("length", clip.length);
  clip.tone = j.value("tone", clip.tone);
  clip.frequency = j.value("frequency", clip.frequency);
  clip.channels = j.value("channels", clip.channels);
}

void to_json(nlohmann::json& j, const AudioClip& clip) {
  j = {{"length", clip.length}, {"tone", clip.tone}, {"frequency", clip.frequency}, {"channels", clip.channels}};
}

}  // namespace engine
