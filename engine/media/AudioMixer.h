// AudioMixer: groups of sources with a volume in dB each, nested under "Master", and exposed
// float parameters that name a group's volume. The default layout has groups "Music" and
// "Sound" exposed as parameters "Music" and "Sound". JSON:
//   {"groups": [{"name": "Music", "parent": "Master", "exposed": "Music"}, …]}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixer& audioMixer() const { return *mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  float volumeDb() const { return volumeDb_; }
  float Gain() const;  // linear gain of this group and its parents

 private:
  friend class AudioMixer;
  std::string name_;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
  float volumeDb_ = 0;
  std::string exposedAs_;
};

class AudioMixer : public Asset {
 public:
  AudioMixer();  // "Master" with "Music" and "Sound" under it, both exposed
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  AudioMixerGroup* master() const { return groups_.front().get(); }
  AudioMixerGroup* FindGroup(std::string_view name) const;
  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }
  // Adds a group (parent empty: Master) optionally exposing its volume under a parameter name.
  AudioMixerGroup* AddGroup(const std::string& name, std::string_view parent = {}, const std::string& exposedAs = {});
  void ClearGroups();  // back to Master alone

  // Exposed parameters in dB; false for a name that is not exposed.
  bool SetFloat(std::string_view parameter, float db);
  bool GetFloat(std::string_view parameter, float& db) const;
  bool ClearFloat(std::string_view parameter);  // back to 0 dB

  static float DbToGain(float db);

 private:
  AudioMixerGroup* Exposed(std::string_view parameter) const;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

// Reads groups; without a "groups" member the default layout stays.
void from_json(const nlohmann::json& j, AudioMixer& mixer);

}  // namespace engine
