// AudioMixer: groups, exposed parameters and gains.
#include "engine/media/AudioMixer.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

float AudioMixerGroup::Gain() const {
  float gain = AudioMixer::DbToGain(volumeDb_);
  return parent_ ? gain * parent_->Gain() : gain;
}

AudioMixer::AudioMixer() {
  ClearGroups();
  AddGroup("Music", {}, "Music");
  AddGroup("Sound", {}, "Sound");
}

void AudioMixer::ClearGroups() {
  groups_.clear();
  auto master = std::make_unique<AudioMixerGroup>();
  master->name_ = "Master";
  master->mixer_ = this;
  groups_.push_back(std::move(master));
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& g : groups_)
    if (g->name_ == name) return g.get();
  return nullptr;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, std::string_view parent, const std::string& exposedAs) {
  AudioMixerGroup* p = parent.empty() ? master() : FindGroup(parent);
  if (!p) throw std::invalid_argument("Unknown mixer group: " + std::string(parent));
  auto g = std::make_unique<AudioMixerGroup>();
  g->name_ = name;
  g->mixer_ = this;
  g->parent_ = p;
  g->exposedAs_ = exposedAs;
  groups_.push_back(std::move(g));
  return groups_.back().get();
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view parameter) const {
  for (const auto& g : groups_)
    if (!g->exposedAs_.empty() && g->exposedAs_ == parameter) return g.get();
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
  AudioMixerGroup* g = Exposed(parameter);
  if (!g) return false;
  g->volumeDb_ = db;
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
  AudioMixerGroup* g = Exposed(parameter);
  if (!g) return false;
  db = g->volumeDb_;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) { return SetFloat(parameter, 0); }

float AudioMixer::DbToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

void from_json(const nlohmann::json& j, AudioMixer& mixer) {
  if (!j.contains("groups")) return;
  mixer.ClearGroups();
  for (const auto& g : j.at("groups"))
    mixer.AddGroup(g.at("name").get<std::string>(), g.value("parent", std::string()),
                   g.value("exposed", std::string()));
}

}  // namespace engine
