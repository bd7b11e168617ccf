// IDataStorage: one named storage of records, addressed by a saved key. Records travel as JSON
// documents; DataManager converts them to and from record types.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Task.h"

class IDataStorage {
 public:
  virtual ~IDataStorage() = default;
  virtual std::string StorageKey() const = 0;
  virtual engine::Task<bool> SaveAsync(std::string savedKey, std::string text) = 0;
  // The stored document, or nothing when there is none (missing, or malformed and moved aside);
  // a file that exists but cannot be read fails the load and stops the run, the file kept.
  virtual engine::Task<std::optional<nlohmann::json>> LoadAsync(std::string savedKey) = 0;
  virtual engine::Task<bool> DeleteAsync(std::string savedKey) = 0;
  // Moves a stored record that does not fit its type aside, so it is never overwritten unseen.
  virtual void Quarantine(const std::string& savedKey, const std::string& reason) = 0;
};
