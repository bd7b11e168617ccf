#include "engine/io/AssetIndex.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

const fs::path* AssetSource::File(std::string_view extension) const {
  std::string want = AssetIndex::Fold(extension);
  for (const auto& f : files)
    if (AssetIndex::Fold(f.extension().string()) == want) return &f;
  return nullptr;
}

std::string AssetIndex::Fold(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::optional<std::string> AssetIndex::Key(std::string_view request) {
  if (!request.empty() && (request.front() == '/' || request.front() == '\\')) return std::nullopt;
  std::string key;
  std::size_t start = 0;
  while (start <= request.size()) {
    std::size_t end = request.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = request.size();
    std::string_view part = request.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") return std::nullopt;
    if (!key.empty()) key += '/';
    key += Fold(part);
  }
  return key;
}

AssetIndex::AssetIndex(fs::path root) {
  std::error_code ec;
  root_ = fs::canonical(root, ec);
  if (ec || !fs::is_directory(root_)) {
    Log::Error("Assets folder '{}' not found", root.string());
    root_ = root;
    return;
  }
  std::set<fs::path> seen{root_};
  Walk(root_, "", seen);
}

bool AssetIndex::Inside(const fs::path& canonical) const {
  auto rel = canonical.lexically_relative(root_);
  return !rel.empty() && *rel.begin() != "..";
}

// dir is canonical (the root, a link's resolved target, or a plain child of either), so only a
// link needs resolving; plain entries take their type from the directory listing.
void AssetIndex::Walk(const fs::path& dir, const std::string& rel, std::set<fs::path>& seen) {
  std::error_code ec;
  std::vector<fs::directory_entry> entries;
  for (const auto& e : fs::directory_iterator(dir, ec)) entries.push_back(e);
  // One folder: the order of full paths is the order of their names.
  std::vector<std::pair<std::string, const fs::directory_entry*>> sorted;
  sorted.reserve(entries.size());
  for (const auto& e : entries) sorted.emplace_back(e.path().filename().string(), &e);
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (const auto& [name, entry] : sorted) {
    const fs::directory_entry& e = *entry;
    std::string relPath = rel.empty() ? name : rel + "/" + name;
    if (e.is_symlink(ec)) {
      fs::path target = fs::canonical(e.path(), ec);
      if (ec || !Inside(target)) {
        escaping_.insert(Fold(relPath));
        escaping_.insert(Fold(fs::path(relPath).replace_extension().string()));
        continue;
      }
      if (fs::is_directory(target, ec)) {
        if (seen.insert(target).second) Walk(target, relPath, seen);
      } else if (fs::is_regular_file(target, ec)) {
        Add(e.path(), fs::path(relPath).replace_extension().string());
      }
    } else if (e.is_directory(ec)) {
      if (seen.insert(e.path()).second) Walk(e.path(), relPath, seen);
    } else if (e.is_regular_file(ec)) {
      Add(e.path(), fs::path(relPath).replace_extension().string());
    }
  }
}

void AssetIndex::Add(const fs::path& file, const std::string& relNoExt) {
  std::string key = Fold(relNoExt);
  AssetSource& source = assets_[key];
  if (source.path.empty()) {
    source.path = relNoExt;
    source.name = fs::path(relNoExt).filename().string();
  }
  std::string ext = Fold(file.extension().string());
  if (source.File(ext)) {
    Log::Warning("Asset '{}' differs from '{}' only by case; the first one is used", file.string(),
                 source.File(ext)->string());
    return;
  }
  source.files.push_back(file);
}

bool AssetIndex::Refused(const std::string& key) const {
  // The key itself, or any folder on its way, is a link leading out.
  for (std::size_t pos = 0; pos != std::string::npos;) {
    pos = key.find('/', pos + 1);
    if (escaping_.count(key.substr(0, pos))) return true;
  }
  return false;
}

const AssetSource* AssetIndex::Find(std::string_view request) const {
  auto key = Key(request);
  if (!key || Refused(*key)) {
    Log::Error("Refused asset path '{}': it leaves the assets folder", request);
    return nullptr;
  }
  auto it = assets_.find(*key);
  return it == assets_.end() ? nullptr : &it->second;
}

std::vector<const AssetSource*> AssetIndex::Under(std::string_view folder) const {
  std::vector<const AssetSource*> found;
  auto key = Key(folder);
  if (!key || Refused(*key)) {
    Log::Error("Refused asset folder '{}': it leaves the assets folder", folder);
    return found;
  }
  std::string prefix = key->empty() ? "" : *key + "/";
  for (auto it = assets_.lower_bound(prefix); it != assets_.end() && StartsWith(it->first, prefix); ++it)
    found.push_back(&it->second);
  std::stable_sort(found.begin(), found.end(), [](const AssetSource* a, const AssetSource* b) {
    std::string fa = Fold(a->name), fb = Fold(b->name);
    return fa != fb ? fa < fb : Fold(a->path) < Fold(b->path);
  });
  return found;
}

}  // namespace engine
