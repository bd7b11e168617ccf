#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/io/PrefsData.h"
#include "engine/io/SaveGuard.h"

namespace engine {
namespace {

struct PrefsStore {
  bool loaded = false;
  bool dirty = false;
  int batches = 0;          // SaveBatch objects alive
  bool saveWanted = false;  // Save called inside them
  PrefsData data;
};

void Load(PrefsStore& store) {
  std::filesystem::path path = Preferences::FilePath();
  JsonResult doc = JsonFile::ReadSaved(path);
  if (doc.status == JsonStatus::ReadError) {
    // Never replaced by the defaults: the run stops and the file stays as it is.
    SaveGuard::Stop(path, doc.error);
    return;
  }
  if (doc.status == JsonStatus::Malformed) {
    JsonFile::MoveAside(path, doc.error);
    return;
  }
  if (!doc.ok()) return;
  std::size_t skipped = 0;
  if (auto data = PrefsData::FromJson(doc.value, &skipped)) {
    store.data = std::move(*data);
    if (skipped) Log::Warning("Skipped {} unreadable entries of '{}'", skipped, path.string());
  } else {
    JsonFile::MoveAside(path, "not a preferences document");
  }
}

void Write(PrefsStore& store, Durability durability) {
  if (!store.dirty) return;
  if (Files::WriteAllText(Preferences::FilePath(), store.data.Dump(), durability)) store.dirty = false;
}

// The store of the current run, loaded and hooked to the app lifecycle at first use. Pausing and
// quitting may be the last the process does: those writes are on disk before they return.
PrefsStore& Store() {
  PrefsStore& store = RunLocal<PrefsStore>();
  if (!store.loaded) {
    store.loaded = true;
    Runtime& rt = Runtime::Current();
    rt.onPause.Add([](bool paused) {
      if (paused) Write(RunLocal<PrefsStore>(), Durability::Synced);
    });
    rt.onFocus.Add([](bool focused) {
      if (!focused) Preferences::Save();
    });
    rt.onQuit.Add([] { Write(RunLocal<PrefsStore>(), Durability::Synced); });
    Load(store);
  }
  return store;
}

void Put(std::string_view key, PrefsData::Value value) {
  PrefsStore& store = Store();
  const PrefsData::Value* old = store.data.Find(key);
  if (old && *old == value) return;
  store.data.Set(std::string(key), std::move(value));
  store.dirty = true;
}

template <class T>
const T* Get(std::string_view key) {
  const PrefsData::Value* value = Store().data.Find(key);
  return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

std::filesystem::path Preferences::FilePath() { return DataFolder::Path() / "prefs.json"; }

int Preferences::GetInt(std::string_view key, int defaultValue) {
  const int* v = Get<int>(key);
  return v ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Get<float>(key);
  return v ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Get<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return Store().data.Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) {
  PrefsStore& store = Store();
  if (store.data.Erase(key)) store.dirty = true;
}

void Preferences::DeleteAll() {
  PrefsStore& store = Store();
  if (store.data.size() == 0) return;
  store.data.Clear();
  store.dirty = true;
}

// The game saves often (several times while starting): the file is replaced at once, its flush
// to disk runs on a worker.
void Preferences::Save() {
  PrefsStore& store = Store();
  if (store.batches > 0) {
    store.saveWanted = true;
    return;
  }
  Write(store, Durability::Deferred);
}

Preferences::SaveBatch::SaveBatch() { ++Store().batches; }

Preferences::SaveBatch::~SaveBatch() {
  PrefsStore& store = Store();
  if (--store.batches > 0 || !store.saveWanted) return;
  store.saveWanted = false;
  Write(store, Durability::Deferred);
}

}  // namespace engine
