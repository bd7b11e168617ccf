// RecordingAudioBackend and the run's back-end slot.
#include "engine/media/RecordingAudioBackend.h"

#include "engine/core/RunLocal.h"
#include "engine/media/AudioClip.h"

namespace engine {

namespace {
// Holds one audio back-end per run and supplies a recorder when none has been installed. The
// recorder keeps an entry for each voice started, and the later calls find it by id and change its
// flags or volume. Stopped voices stay in the list until it is cleared.
struct BackendSlot {
  std::unique_ptr<AudioBackend> backend;
};
}  // namespace

AudioBackend& GetAudioBackend() {
  auto& slot = RunLocal<BackendSlot>();
  if (!slot.backend) slot.backend = std::make_unique<RecordingAudioBackend>();
  return *slot.backend;
}

// Destroys the previous back-end, so references to it must not be kept. Setting null makes the
// next GetAudioBackend create a fresh recorder.
void SetAudioBackend(std::unique_ptr<AudioBackend> backend) { RunLocal<BackendSlot>().backend = std::move(backend); }

RecordingAudioBackend* GetRecordingAudioBackend() { return dynamic_cast<RecordingAudioBackend*>(&GetAudioBackend()); }

VoiceId RecordingAudioBackend::Play(const AudioClip& clip, const VoiceStart& start) {
  // Ids start at 1 and go on counting after Clear, so an old id cannot match a newer voice.
  voices_.push_back({++next_, clip.name(), start, start.volume});
  return next_;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::Get(VoiceId id) {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId id) const {
  return const_cast<RecordingAudioBackend*>(this)->Get(id);
}

void RecordingAudioBackend::Stop(VoiceId voice) {
  // An id that is not in the list is ignored.
  if (auto* v = Get(voice)) v->stopped = true;
}

void RecordingAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (auto* v = Get(voice)) v->paused = paused;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto* v = Get(voice)) v->volume = volume;
}

// The pointers lead into voices_, so a later Play or Clear can leave them dangling.
std::vector<const RecordingAudioBackend::Voice*> RecordingAudioBackend::Sounding() const {
  std::vector<const Voice*> out;
  for (const auto& v : voices_)
    if (!v.stopped && !v.paused) out.push_back(&v);
  return out;
}

}  // namespace engine
