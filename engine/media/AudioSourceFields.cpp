// The scene fields of an audio source; its output group is written "<mixer asset>:<group>".
#include "engine/core/FieldVisitor.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"

namespace engine {

// Binds the source's members to named fields, and resolves the output text to a mixer group as
// soon as it is set.
void AudioSource::Fields(FieldVisitor& v) {
  v.Field("clip", clip);
  v.Field("volume", volume);
  v.Field("pitch", pitch);
  v.Field("loop", loop);
  v.Field("mute", mute);
  v.Field("playOnAwake", playOnAwake);
  v.Property("output", outputGroupPath, [this, &v](const std::string& text) {
    outputGroupPath = text;
    // Splits at the last colon: "a:b:c" gives mixer "a:b" and group "c".
    auto colon = text.rfind(':');
    auto* mixer = colon == std::string::npos ? nullptr : AssetLink::Load<AudioMixer>(text.substr(0, colon));
    // A missing colon, mixer or group clears the routing and warns, while the text is kept.
    outputAudioMixerGroup = mixer ? mixer->FindGroup(text.substr(colon + 1)) : nullptr;
    if (!outputAudioMixerGroup) v.Warn("no mixer group '" + text + "'");
  });
}

}  // namespace engine
