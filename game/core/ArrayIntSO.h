// ArrayIntSO: a data asset holding a list of integers (level thresholds and other tables).
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"

class ArrayIntSO : public engine::Asset {
 public:
  std::vector<int> Arrays;
};

inline void from_json(const nlohmann::json& j, ArrayIntSO& a) { a.Arrays = j.value("Arrays", std::vector<int>{}); }
