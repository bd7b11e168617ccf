/*
 * Finds asset files through a per-run index and turns them into typed assets owned by the run's
 * cache. Load goes from the request path to a remembered answer, else through the registered kind
 * and the index entry to the factory; LoadAll starts from a folder of the index and shares the
 * same built assets. ReadJson serves raw documents, first from a JsonPrefetch alive on this
 * thread, then from those PrefetchFolder parsed early, then from disk. The kind registry is
 * process-wide behind a mutex, while index and cache are run-local and belong to the main thread.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <thread>
#include <map>
#include <mutex>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Files.h"
#include "engine/io/JsonPrefetch.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Kind {
  std::string typeName;
  std::vector<std::string> extensions;
  AssetFactory make;
};

struct Kinds {
  std::mutex mutex;
  std::unordered_map<std::type_index, Kind> byType;
};

Kinds& K() {
  static Kinds kinds;
  return kinds;
}

std::optional<Kind> KindOf(const std::type_info& type) {
  static std::once_flag builtIns;
  // Must come before the lock: registering the built-in kinds takes the same non-recursive mutex.
  std::call_once(builtIns, RegisterIoTypes);
  std::lock_guard lock(K().mutex);
  auto it = K().byType.find(type);
  if (it == K().byType.end()) return std::nullopt;
  // Returned as a copy, so the factory runs without the lock and may load further assets.
  return it->second;
}

// Texts compared as given: the request paths Load has answered with an asset.
struct TextHash {
  using is_transparent = void;
  // Together with std::equal_to<> this lets find take a string_view without building a
  // std::string.
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
using Answers = std::unordered_map<std::string, Asset*, TextHash, std::equal_to<>>;

// This run's index and loaded assets; a failed load is kept as nullptr so it is reported once.
// Each loaded asset is also kept by type and request path as spelled, so that a scene naming
// the same asset many times looks it up in the index once.
// Documents parsed ahead by PrefetchFolder, by file, until a read takes them.
struct Early {
  std::mutex mutex;
  std::map<std::string, nlohmann::json, std::less<>> docs;
  std::set<std::string> asked;  // main thread only

  // Moves the document out, so a second read of the same file goes to disk.
  std::optional<nlohmann::json> Take(const std::string& file) {
    std::lock_guard lock(mutex);
    auto it = docs.find(file);
    if (it == docs.end()) return std::nullopt;
    std::optional<nlohmann::json> doc(std::move(it->second));
    docs.erase(it);
    return doc;
  }
};

struct Cache {
  std::unique_ptr<AssetIndex> index;
  // Shared with the pool jobs, which may outlast this cache.
  std::shared_ptr<Early> early;
  std::map<std::pair<std::string, std::type_index>, std::unique_ptr<Asset>> loaded;
  // Plain pointers into loaded, which owns the assets and drops none during a run.
  std::unordered_map<std::type_index, Answers> answered;
};

Cache& C() { return RunLocal<Cache>(); }

bool Qualifies(const AssetSource& source, const Kind& kind) {
  for (const auto& ext : kind.extensions)
    if (source.File(ext)) return true;
  return false;
}

Asset* LoadSource(const AssetSource& source, const std::type_info& type, const Kind& kind) {
  // The type is part of the key, so one source can be held both as a TextAsset and as another
  // kind.
  auto key = std::make_pair(AssetIndex::Fold(source.path), std::type_index(type));
  Cache& cache = C();
  if (auto it = cache.loaded.find(key); it != cache.loaded.end()) return it->second.get();
  std::unique_ptr<Asset> asset;
  try {
    asset = kind.make(source);
  } catch (const std::exception& e) {
    Log::Error("Could not load asset '{}' as {}: {}", source.path, kind.typeName, e.what());
  } catch (...) {
    Log::Error("Could not load asset '{}' as {}: unknown exception", source.path, kind.typeName);
  }
  if (asset) asset->SetIdentity(source.path, source.name);
  Asset* raw = asset.get();
  cache.loaded[key] = std::move(asset);
  return raw;
}

fs::path ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : exe.parent_path();
}

std::unique_ptr<Asset> MakeText(const AssetSource& source) {
  // The order decides: a source with both .json and .txt yields the .json text, and a failed read
  // doesn't try the next file.
  for (const char* ext : {".json", ".txt", ".csv"}) {
    const fs::path* file = source.File(ext);
    if (!file) continue;
    ReadResult r = Files::ReadAllText(*file);
    if (!r.ok()) {
      Log::Error("Could not read asset '{}': {}", file->string(), r.error.empty() ? "missing" : r.error);
      return nullptr;
    }
    auto text = std::make_unique<TextAsset>();
    text->text = std::move(r.text);
    return text;
  }
  return nullptr;
}

}  // namespace

// The run's option wins over the environment variable, which wins over the search near the
// executable. An empty setting counts as none.
fs::path Resources::Root() {
  if (Runtime* rt = Runtime::TryCurrent(); rt && !rt->options().assetsDir.empty()) return rt->options().assetsDir;
  if (const char* dir = std::getenv("QUIMBEL_ASSETS_DIR"); dir && *dir) return dir;
  return FindRootFrom(ExecutableFolder());
}

// exe is the executable's folder, not the file. For /opt/q/build/bin this tries
// /opt/q/build/bin/assets, then /opt/q/build/assets, then /opt/q/assets and so on; the first that
// exists wins.
fs::path Resources::FindRootFrom(const fs::path& exe) {
  for (const char* up : {"assets", "../assets", "../../assets", "../../../assets", "../share/quimbel/assets"})
    if (Files::DirectoryExists(exe / up)) return (exe / up).lexically_normal();
#ifdef QUIMBEL_SOURCE_ASSETS
  if (Files::DirectoryExists(QUIMBEL_SOURCE_ASSETS)) return QUIMBEL_SOURCE_ASSETS;
#endif
  return exe / "assets";
}

void Resources::RegisterKind(const std::type_info& type, std::vector<std::string> extensions, AssetFactory make) {
  {
    std::lock_guard lock(K().mutex);
    K().byType[type] = Kind{ShortTypeName(type), std::move(extensions), std::move(make)};
  }
  // type_info objects live until the program ends, so the loader may keep the pointer.
  const std::type_info* t = &type;
  AssetLink::RegisterLoader(type, [t](std::string_view path) { return Load(*t, path); });
}

bool Resources::IsRegistered(const std::type_info& type) { return KindOf(type).has_value(); }

const AssetIndex& Resources::Index() {
  Cache& cache = C();
  if (!cache.index) cache.index = std::make_unique<AssetIndex>(Root());
  return *cache.index;
}

Asset* Resources::Load(const std::type_info& type, std::string_view path) {
  // Rehashing an unordered_map keeps references to its elements valid, so this one survives a
  // factory that loads other types.
  Answers& answers = C().answered[std::type_index(type)];
  if (auto it = answers.find(path); it != answers.end()) return it->second;
  auto kind = KindOf(type);
  if (!kind) {
    Log::Error("No asset kind is registered for {} (loading '{}')", ShortTypeName(type), path);
    return nullptr;
  }
  const AssetSource* source = Index().Find(path);
  if (!source || !Qualifies(*source, *kind)) return nullptr;
  Asset* asset = LoadSource(*source, type, *kind);
  // Only successes are remembered here; a failed load comes back as null from loaded, without
  // running the factory again.
  if (asset) answers.emplace(std::string(path), asset);
  return asset;
}

std::vector<Asset*> Resources::LoadAll(const std::type_info& type, std::string_view folder) {
  std::vector<Asset*> out;
  auto kind = KindOf(type);
  if (!kind) {
    Log::Error("No asset kind is registered for {} (loading '{}')", ShortTypeName(type), folder);
    return out;
  }
  for (const AssetSource* source : Index().Under(folder))
    if (Qualifies(*source, *kind))
      if (Asset* a = LoadSource(*source, type, *kind)) out.push_back(a);
  return out;
}

TextAsset* Resources::LoadText(std::string_view path) { return Load<TextAsset>(path); }

namespace {
std::optional<nlohmann::json> ReadJsonAt(const fs::path& file) {
  ReadResult r = Files::ReadAllText(file);
  if (!r.ok()) {
    Log::Error("Could not read asset '{}': {}", file.string(), r.error.empty() ? "missing" : r.error);
    return std::nullopt;
  }
  return JsonFile::ParseAsset(r.text, file.string());
}

// Off the main thread too: it touches only the index given (no run-local state).
std::optional<nlohmann::json> ReadJsonFile(const AssetIndex& index, std::string_view path) {
  const AssetSource* source = index.Find(path);
  const fs::path* file = source ? source->File(".json") : nullptr;
  if (!file) return std::nullopt;
  return ReadJsonAt(*file);
}

std::optional<nlohmann::json> ReadSourceJson(const AssetSource& source) {
  const fs::path* file = source.File(".json");
  if (!file) return std::nullopt;
  // This doesn't wait for the prefetch: a document not parsed yet is read from disk here.
  if (const std::shared_ptr<Early>& early = C().early)
    if (auto doc = early->Take(file->native())) return doc;
  return ReadJsonAt(*file);
}
}  // namespace

std::optional<nlohmann::json> Resources::ReadJson(std::string_view path) {
  // The outer optional tells whether the prefetch had the path, the inner one whether it could be
  // read. A failed read there is returned as the answer, with no second try.
  if (JsonPrefetch* ahead = JsonPrefetch::Current())
    if (auto doc = ahead->Take(path)) return std::move(*doc);
  const AssetSource* source = Index().Find(path);
  return source ? ReadSourceJson(*source) : std::nullopt;
}

std::optional<nlohmann::json> Resources::ReadJson(const AssetSource& source) {
  // Take compares path texts exactly, so this hits only if the document spelled the path as the
  // index does.
  if (JsonPrefetch* ahead = JsonPrefetch::Current())
    if (auto doc = ahead->Take(source.path)) return std::move(*doc);
  return ReadSourceJson(source);
}

// The future covers only the files this call queued, and tells that the job has ended, not that
// each file parsed. Asking for the same folder again gives a future that is ready at once, even
// while the first job runs.
std::shared_future<void> Resources::PrefetchFolder(std::string_view folder) {
  Cache& cache = C();
  if (!cache.early) cache.early = std::make_shared<Early>();
  std::vector<fs::path> files;
  for (const AssetSource* source : Index().Under(folder))
    if (const fs::path* file = source->File(".json"))
      if (cache.early->asked.insert(file->native()).second) files.push_back(*file);
  auto done = std::make_shared<std::promise<void>>();
  std::shared_future<void> ready = done->get_future().share();
  if (files.empty()) {
    done->set_value();
    return ready;
  }
  ThreadPool::Shared().Submit([early = cache.early, files = std::move(files), done] {
    // Sets the promise on leaving the job, by exception too, so waiters are released.
    struct Done {
      std::promise<void>& promise;
      ~Done() { promise.set_value(); }
    } signal{*done};
    for (const fs::path& file : files) {
      // What fails here is left to the read that needs it, which logs it as before.
      ReadResult r = Files::ReadAllText(file);
      if (!r.ok()) continue;
      nlohmann::json doc = nlohmann::json::parse(r.text, nullptr, false, true);
      if (doc.is_discarded()) continue;
      // Locked only for the insert, so parsing doesn't hold up a Take on the main thread.
      std::lock_guard lock(early->mutex);
      early->docs.emplace(file.native(), std::move(doc));
    }
  });
  return ready;
}

// KindOf runs this inside its call_once, so it must not look up a kind itself: that would enter
// the same call_once again and deadlock.
void RegisterIoTypes() {
  Resources::RegisterKind(typeid(TextAsset), {".json", ".txt", ".csv"}, MakeText);
  AssetLink::SetJsonReader([](std::string_view path) { return Resources::ReadJson(path); });
  AssetLink::SetPrefetcher([](const nlohmann::json& doc) -> std::shared_ptr<void> {
    // One core is left for the building thread: 4 give 3 workers, 16 are capped at 8, and 1, or 0
    // for an unknown count, gives none.
    const int threads = std::min(8, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    if (threads < 1) return nullptr;
    // The workers read through this run's index, taken here: run-local state is the main thread's.
    const AssetIndex* index = &Resources::Index();
    // Held as shared_ptr<void>, yet the last release still runs the JsonPrefetch destructor, which
    // joins the workers. The index must outlive it.
    return std::make_shared<JsonPrefetch>(
        doc, [index](std::string_view path) { return ReadJsonFile(*index, path); }, threads);
  });
}

}  // namespace engine
