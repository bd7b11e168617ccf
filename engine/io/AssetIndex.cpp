/*
 * Indexes a folder tree once and then answers lookups from memory, ignoring the case of ASCII
 * letters. The constructor resolves the root, and Walk passes each file it finds to Add, which
 * gathers files that differ only in extension into one AssetSource. Links that lead out of the
 * root or can't be resolved go to escaping_ instead. Find and Under bring a request into the same
 * folded form with Key, refuse it when it meets such a link, and search assets_. The pointers they
 * return point into that map, so they must not outlive the index.
 */
#include "engine/io/AssetIndex.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Changes only A to Z and ignores the locale, so the bytes of UTF-8 names stay intact and accented
// letters keep their case.
char FoldChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Where a file name's extension starts, as std::filesystem splits it: at its last dot, unless
// that dot is the first character (".gitignore" has none); the name's size when it has none.
std::size_t ExtensionStart(std::string_view name) {
  std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? name.size() : dot;
}

// Looks for the dot after the last slash only: "ui/icon.png" gives "ui/icon", while "v1.2/readme"
// stays whole.
std::string WithoutExtension(std::string_view relPath) {
  std::size_t slash = relPath.rfind('/');
  std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  return std::string(relPath.substr(0, nameStart + ExtensionStart(relPath.substr(nameStart))));
}

enum class EntryKind { File, Folder, Link };

struct Entry {
  std::string name;
  EntryKind kind;
};

// A folder's files, folders and links, sorted by name. The type comes from the listing; an
// entry the listing gives no type is looked at without following it.
std::vector<Entry> List(const std::string& dir) {
  std::vector<Entry> entries;
  DIR* listing = ::opendir(dir.c_str());
  // A folder that can't be opened counts as empty.
  if (!listing) return entries;
  while (const dirent* e = ::readdir(listing)) {
    std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    unsigned char type = e->d_type;
    if (type == DT_UNKNOWN) {
      struct stat st {};
      if (::fstatat(::dirfd(listing), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      // Anything else, such as a socket or a pipe, stays unknown and is left out below.
      type = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    if (type == DT_REG) entries.push_back({std::string(name), EntryKind::File});
    else if (type == DT_DIR) entries.push_back({std::string(name), EntryKind::Folder});
    else if (type == DT_LNK) entries.push_back({std::string(name), EntryKind::Link});
  }
  ::closedir(listing);
  // readdir promises no order. Sorting makes the choice between names that differ only by case
  // repeatable: "Icon.png" comes before "icon.png", as capitals sort first.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace

// The extension includes its dot and may be in any case, because the stored ones are already
// folded. An empty one finds the file that has none.
const fs::path* AssetSource::File(std::string_view extension) const {
  for (std::size_t i = 0; i < extensions.size(); ++i)
    if (std::equal(extensions[i].begin(), extensions[i].end(), extension.begin(), extension.end(),
                   [](char folded, char c) { return folded == FoldChar(c); }))
      return &files[i];
  return nullptr;
}

std::string AssetIndex::Fold(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = FoldChar(c);
  return out;
}

// Splits at both kinds of slash and drops empty and "." parts: "UI\Icons//./Close" gives
// "ui/icons/close". A leading slash or a ".." part gives none, even where the path would end up
// inside again. An empty request gives an empty key, which stands for the root.
std::optional<std::string> AssetIndex::Key(std::string_view request) {
  if (!request.empty() && (request.front() == '/' || request.front() == '\\')) return std::nullopt;
  std::string key;
  key.reserve(request.size());
  std::size_t start = 0;
  // The last part ends at the request's size, which puts start one past it and ends the loop.
  while (start <= request.size()) {
    std::size_t end = request.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = request.size();
    std::string_view part = request.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") return std::nullopt;
    if (!key.empty()) key += '/';
    for (char c : part) key += FoldChar(c);
  }
  return key;
}

AssetIndex::AssetIndex(fs::path root) {
  std::error_code ec;
  // Inside compares paths as text, so the root must be free of links and ".." just like the
  // targets checked against it.
  root_ = fs::canonical(root, ec);
  if (ec || !fs::is_directory(root_)) {
    Log::Error("Assets folder '{}' not found", root.string());
    // The index stays empty after this, so lookups find nothing.
    root_ = root;
    return;
  }
  // Holds the real paths of the folders visited, which stops links that form a circle. A folder
  // reachable by two ways is indexed under the first one only.
  std::set<std::string> seen{root_.string()};
  Walk(root_.string(), "", seen);
}

bool AssetIndex::Inside(const fs::path& canonical) const {
  // With the root /a/b, /a/b/c gives "c" and is inside, while /a/bc gives "../bc" and is not; a
  // plain prefix test would let the second one in.
  auto rel = canonical.lexically_relative(root_);
  return !rel.empty() && *rel.begin() != "..";
}

// A plain child of a canonical folder is canonical too, so only a link needs resolving.
void AssetIndex::Walk(const std::string& dir, const std::string& rel, std::set<std::string>& seen) {
  const std::string prefix = dir.back() == '/' ? dir : dir + '/';
  for (Entry& e : List(dir)) {
    std::string path = prefix + e.name;
    const std::string relPath = rel.empty() ? e.name : rel + '/' + e.name;
    if (e.kind == EntryKind::Link) {
      std::error_code ec;
      fs::path target = fs::canonical(path, ec);
      if (ec || !Inside(target)) {
        // Stored with and without the extension, since a link to a file is asked for by its bare
        // name and a link to a folder by its full one: "Logo.png" adds "logo.png" and "logo".
        escaping_.insert(Fold(relPath));
        escaping_.insert(Fold(WithoutExtension(relPath)));
        continue;
      }
      if (fs::is_directory(target, ec)) {
        // Reads the real folder but builds keys from the link's own path, so assets are found
        // under the name the link gives them.
        if (seen.insert(target.string()).second) Walk(target.string(), relPath, seen);
      } else if (fs::is_regular_file(target, ec)) {
        Add(std::move(path), rel, e.name);
      }
    } else if (e.kind == EntryKind::Folder) {
      if (seen.insert(path).second) Walk(path, relPath, seen);
    } else {
      Add(std::move(path), rel, e.name);
    }
  }
}

// file: the absolute path; rel: its folder relative to the root; name: its file name.
void AssetIndex::Add(std::string file, std::string_view rel, std::string_view name) {
  const std::size_t dot = ExtensionStart(name);
  const std::string_view stem = name.substr(0, dot);
  std::string relNoExt;
  relNoExt.reserve(rel.size() + 1 + stem.size());
  if (!rel.empty()) relNoExt.append(rel).append(1, '/');
  relNoExt.append(stem);
  std::string ext = Fold(name.substr(dot));
  AssetSource& source = assets_[Fold(relNoExt)];
  // An empty path marks a new entry. The first file sets the name and path in their original case:
  // "Icon.png" followed by "icon.json" keeps "Icon" for both.
  if (source.path.empty()) {
    source.name = stem;
    source.path = std::move(relNoExt);
  }
  if (const fs::path* first = source.File(ext)) {
    Log::Warning("Asset '{}' differs from '{}' only by case; the first one is used", file, first->string());
    return;
  }
  // files and extensions grow together, because File uses the position in one as the index into
  // the other.
  source.files.emplace_back(std::move(file));
  source.extensions.push_back(std::move(ext));
}

bool AssetIndex::Refused(const std::string& key) const {
  if (escaping_.empty()) return false;
  // The key itself, or any folder on its way, is a link leading out.
  for (std::size_t pos = 0; pos != std::string::npos;) {
    // For "ui/icons/close" this tests "ui", then "ui/icons", then the whole key, where pos is npos
    // and substr takes everything.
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
  // Keys were stored without an extension and none is cut off here, so a request must leave it
  // out.
  auto it = assets_.find(*key);
  return it == assets_.end() ? nullptr : &it->second;
}

std::vector<const AssetSource*> AssetIndex::Under(std::string_view folder, std::string_view namePrefix) const {
  std::vector<const AssetSource*> found;
  auto key = Key(folder);
  if (!key || Refused(*key)) {
    Log::Error("Refused asset folder '{}': it leaves the assets folder", folder);
    return found;
  }
  // The closing slash keeps "ui" from matching "ui2/icon"; an empty prefix covers the whole index.
  std::string prefix = key->empty() ? "" : *key + "/";
  // A key is the folded path, and its last component the folded name: sorted by those, unique.
  struct Sorted {
    std::string_view name, key;
    const AssetSource* source;
  };
  const std::string folded = Fold(namePrefix);
  std::vector<Sorted> sorted;
  // Keys with a common prefix lie next to each other in the ordered map, so the loop can stop at
  // the first that differs. Assets in subfolders are included.
  for (auto it = assets_.lower_bound(prefix); it != assets_.end() && StartsWith(it->first, prefix); ++it) {
    const std::string_view k = it->first;
    // For a key without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole key is
    // the name.
    const std::string_view name = k.substr(k.rfind('/') + 1);
    if (StartsWith(name, folded)) sorted.push_back({name, k, &it->second});
  }
  // The name comes first and the folder only breaks ties: "b/cat" is listed before "a/dog".
  std::sort(sorted.begin(), sorted.end(),
            [](const Sorted& a, const Sorted& b) { return a.name != b.name ? a.name < b.name : a.key < b.key; });
  found.reserve(sorted.size());
  for (const Sorted& s : sorted) found.push_back(s.source);
  return found;
}

}  // namespace engine
