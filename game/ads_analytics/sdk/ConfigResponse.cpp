// The A/B answer.
#include "game/ads_analytics/sdk/ConfigResponse.h"

#include <algorithm>
#include <stdexcept>

namespace Zelmar::ZelmarCore {

using ojson = nlohmann::ordered_json;

// Reads the A/B answer into typed members, splits its configs by abTestingFields and writes the
// stored text. With fields [a, b] and configs {a:1, c:2}, TestingConfigs gives {a:1, b:null} and
// NonTestConfigs gives {c:2}.
ojson ConfigResponse::TestingConfigs() const {
  ojson out = ojson::object();
  // The contains test is required: operator[] on a const JSON object must not be given a missing
  // key.
  for (auto& name : abTestingFields) out[name] = configs.contains(name) ? configs[name] : ojson();
  return out;
}

ojson ConfigResponse::NonTestConfigs() const {
  ojson out = ojson::object();
  for (auto& [name, value] : configs.items())
    if (std::find(abTestingFields.begin(), abTestingFields.end(), name) == abTestingFields.end()) out[name] = value;
  return out;
}

ConfigResponse ConfigResponse::Parse(const std::string& text) {
  ojson doc = ojson::parse(text);
  if (!doc.is_object()) throw std::runtime_error("the configuration answer is not an object");
  ConfigResponse r;
  // A missing or null member keeps its default, while one of the wrong type makes get throw and
  // rejects the whole answer.
  if (auto it = doc.find("runningAbTesting"); it != doc.end() && !it->is_null())
    r.runningAbTesting = it->get<std::string>();
  if (auto it = doc.find("abTestingFields"); it != doc.end() && !it->is_null())
    r.abTestingFields = it->get<std::vector<std::string>>();
  if (auto it = doc.find("campaignMeta"); it != doc.end() && !it->is_null())
    r.campaignMeta = it->get<std::map<std::string, bool>>();
  // Anything but an object is ignored, so configs stays the empty object that the two split
  // methods can search.
  if (auto it = doc.find("configs"); it != doc.end() && it->is_object()) r.configs = *it;
  return r;
}

std::string ConfigResponse::ToStoredText() const {
  ojson doc;
  doc["runningAbTesting"] = runningAbTesting;
  doc["abTestingFields"] = abTestingFields;
  doc["campaignMeta"] = campaignMeta;
  doc["configs"] = configs;
  // Parse looks up only the four names above, so these copies play no part in reading the text
  // back.
  doc["AbTestingField"] = abTestingFields;
  doc["CampaignMeta"] = campaignMeta;
  doc["Configs"] = configs;
  return doc.dump();
}

}  // namespace Zelmar::ZelmarCore
