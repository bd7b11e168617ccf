// AudioParttimeJob: the part-time job's music and sounds.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"

// Holds four clip pointers and hands each to the field visitor under its own member name; playback
// is left to whoever reads them. All four start as null, so a reader must allow for an unset clip.
class AudioParttimeJob : public engine::Script {
  QUIMBEL_COMPONENT(AudioParttimeJob, engine::Script)
 public:
  engine::AudioClip* audioMusicBGParttime = nullptr;
  engine::AudioClip* audioTrue = nullptr;
  engine::AudioClip* audioFail = nullptr;
  engine::AudioClip* audioReadyGo = nullptr;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("audioMusicBGParttime", audioMusicBGParttime);
    v.Field("audioTrue", audioTrue);
    v.Field("audioFail", audioFail);
    v.Field("audioReadyGo", audioReadyGo);
  }
};
