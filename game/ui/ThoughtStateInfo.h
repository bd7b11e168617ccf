// ThoughtStateInfo: the thought state's timings in seconds, read from its state parameters.
#pragma once

#include <nlohmann/json.hpp>

struct ThoughtStateInfo {
  float TimeThought = 0.0f;             // how long one thought lasts
  float FrequencyThought = 0.0f;        // the pause before a thought may start
  float FrequencyChangeThought = 0.0f;  // how often the suggestion changes during a thought
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThoughtStateInfo, TimeThought, FrequencyThought, FrequencyChangeThought)
