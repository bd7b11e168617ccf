// IDataService: synchronous JSON record files relative to the persistent data folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Contract for storing JSON records by relative path, where an empty optional means that a load
// gave no document. JsonDataService implements it and uses typeName only in its log message.
class IDataService {
 public:
  virtual ~IDataService() = default;
  virtual bool SaveJson(const std::string& relativePath, const nlohmann::json& data) = 0;
  virtual std::optional<nlohmann::json> LoadJson(const std::string& relativePath) = 0;
  virtual std::optional<std::vector<nlohmann::json>> LoadListJson(const std::string& relativePath,
                                                                  const std::string& typeName) = 0;
};
