// AssetIndex: the files under the assets root, keyed by case-folded path without extension, so
// that names match case-insensitively. Request paths never leave the root: absolute paths, ".."
// and symbolic links leading outside are refused.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One asset: the files that share a path apart from their extension ("x.json", "x.png").
struct AssetSource {
  std::string path;                          // relative to the root, without extension, as spelled on disk
  std::string name;                          // the last component of path
  std::vector<std::filesystem::path> files;  // absolute, sorted
  std::vector<std::string> extensions;       // each file's extension, case-folded (".json")
  // The file with this extension (".json", compared case-insensitively), or nullptr.
  const std::filesystem::path* File(std::string_view extension) const;
};

class AssetIndex {
 public:
  explicit AssetIndex(std::filesystem::path root);  // walks the tree once

  const std::filesystem::path& root() const { return root_; }
  // The asset at a request path, or nullptr; a refused path logs an error.
  const AssetSource* Find(std::string_view request) const;
  // Every asset under a folder and its subfolders, by case-folded name (then path); only those
  // whose name starts with namePrefix (compared case-insensitively) when one is given.
  std::vector<const AssetSource*> Under(std::string_view folder, std::string_view namePrefix = {}) const;
  std::size_t size() const { return assets_.size(); }

  // ASCII case folding; other bytes stay as they are.
  static std::string Fold(std::string_view text);
  // The folded key of a request ("Sprites//Foo" -> "sprites/foo"); nullopt when it would leave
  // the root.
  static std::optional<std::string> Key(std::string_view request);

 private:
  // dir is canonical; seen holds the canonical folders walked so far.
  void Walk(const std::string& dir, const std::string& rel, std::set<std::string>& seen);
  void Add(std::string file, std::string_view rel, std::string_view name);
  bool Inside(const std::filesystem::path& canonical) const;
  bool Refused(const std::string& key) const;

  std::filesystem::path root_;  // canonical
  std::map<std::string, AssetSource> assets_;
  std::set<std::string> escaping_;  // folded paths of links that lead outside the root
};

}  // namespace engine
