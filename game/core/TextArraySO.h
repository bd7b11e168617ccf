// TextArraySO: a plain list of texts (the bot names of the live stream's comments).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"

class TextArraySO : public engine::Asset {
 public:
  std::vector<std::string> Texts;
};

inline void from_json(const nlohmann::json& j, TextArraySO& a) {
  a.Texts = j.value("Texts", std::vector<std::string>{});
}
