// JsonDataService: one record per file, compact JSON, synchronous, in the persistent data folder.
// A missing file is a first run (nothing); a malformed one is moved aside and also gives nothing;
// one that exists but cannot be read gives nothing, stops the run and is never written over.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "game/core/IDataService.h"

// The record of a list file: {"Items": [...]}.
template <class T>
struct Wrapper {
  std::vector<T> Items;
};

class JsonDataService : public IDataService {
 public:
  template <class T>
  bool SaveData(const std::string& relativePath, const T& data) {
    return SaveJson(relativePath, nlohmann::json(data));
  }
  template <class T>
  std::optional<T> LoadData(const std::string& relativePath) {
    auto doc = LoadJson(relativePath);
    if (!doc) return std::nullopt;
    return ToRecord<T>(*doc, relativePath);
  }
  template <class T>
  std::optional<std::vector<T>> LoadListData(const std::string& relativePath) {
    auto items = LoadListJson(relativePath, engine::TypeName<T>());
    if (!items) return std::nullopt;
    std::vector<T> out;
    out.reserve(items->size());
    for (const auto& item : *items) {
      auto record = ToRecord<T>(item, relativePath);
      if (!record) return std::nullopt;
      out.push_back(std::move(*record));
    }
    return out;
  }

  bool SaveJson(const std::string& relativePath, const nlohmann::json& data) override;
  // The same, members written in the record's own order.
  bool SaveJson(const std::string& relativePath, const nlohmann::ordered_json& data);
  std::optional<nlohmann::json> LoadJson(const std::string& relativePath) override;
  std::optional<std::vector<nlohmann::json>> LoadListJson(const std::string& relativePath,
                                                          const std::string& typeName) override;

  static std::filesystem::path FullPath(const std::string& relativePath);

 private:
  template <class T>
  std::optional<T> ToRecord(const nlohmann::json& doc, const std::string& relativePath) {
    try {
      return doc.get<T>();
    } catch (const nlohmann::json::exception& e) {
      MoveAside(relativePath, e.what());
      return std::nullopt;
    }
  }
  void MoveAside(const std::string& relativePath, const std::string& reason);
  bool SaveText(const std::string& relativePath, const std::string& text);
};
