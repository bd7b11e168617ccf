// ConfigResponse: the A/B service's answer, read into fixed types, and its stored form.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zelmar::ZelmarCore {

struct ConfigResponse {
  std::string runningAbTesting;
  std::vector<std::string> abTestingFields;
  std::map<std::string, bool> campaignMeta;
  nlohmann::ordered_json configs = nlohmann::ordered_json::object();

  // Each tested name with its value from "configs" (null when "configs" lacks it), in order.
  nlohmann::ordered_json TestingConfigs() const;
  // The members of "configs" that are not tested.
  nlohmann::ordered_json NonTestConfigs() const;

  // Reads an answer; throws on a text that is not an answer object.
  static ConfigResponse Parse(const std::string& text);
  // The stored text: the four members, then the accessor copies "AbTestingField",
  // "CampaignMeta" and "Configs".
  std::string ToStoredText() const;
};

}  // namespace Zelmar::ZelmarCore
