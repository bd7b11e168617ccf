/*
 * Keeps typed preferences in a per-run store and writes them back to one JSON file. Store() loads
 * that file on first access and adds the lifecycle hooks that save on pause, loss of focus and
 * quit. Setters and deletes touch only memory and raise dirty; Save writes the whole document, and
 * does nothing while dirty is off.
 */
#include "engine/io/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"
#include "engine/io/PrefsData.h"

namespace engine {
namespace {

struct PrefsStore {
  bool loaded = false;
  bool dirty = false;
  PrefsData data;
};

void Load(PrefsStore& store) {
  std::filesystem::path path = PlayerPrefs::FilePath();
  JsonResult doc = JsonFile::ReadSaved(path);
  if (doc.status == JsonStatus::ReadError) {
    Log::Error("Could not read '{}': {}", path.string(), doc.error);
    return;
  }
  if (doc.status == JsonStatus::Malformed) {
    JsonFile::MoveAside(path, doc.error);
    return;
  }
  // Other results without a document leave the store empty and not dirty, so no file is written
  // until something is set.
  if (!doc.ok()) return;
  std::size_t skipped = 0;
  if (auto data = PrefsData::FromJson(doc.value, &skipped)) {
    store.data = std::move(*data);
    if (skipped) Log::Warning("Skipped {} unreadable entries of '{}'", skipped, path.string());
  } else {
    JsonFile::MoveAside(path, "not a preferences document");
  }
}

// The store of the current run, loaded and hooked to the app lifecycle at first use.
PrefsStore& Store() {
  PrefsStore& store = RunLocal<PrefsStore>();
  if (!store.loaded) {
    // Set before the rest, so the hooks are added and the file is read once per run, even when the
    // read fails.
    store.loaded = true;
    Runtime& rt = Runtime::Current();
    rt.onPause.Add([](bool paused) {
      if (paused) PlayerPrefs::Save();
    });
    rt.onFocus.Add([](bool focused) {
      if (!focused) PlayerPrefs::Save();
    });
    rt.onQuit.Add([] { PlayerPrefs::Save(); });
    Load(store);
  }
  return store;
}

void Put(std::string_view key, PrefsData::Value value) {
  PrefsStore& store = Store();
  const PrefsData::Value* old = store.data.Find(key);
  // Kind and value must both match: setting int 1 over float 1.0 replaces the entry and raises
  // dirty, while setting int 1 twice changes nothing.
  if (old && *old == value) return;
  store.data.Set(std::string(key), std::move(value));
  store.dirty = true;
}

template <class T>
const T* Get(std::string_view key) {
  const PrefsData::Value* value = Store().data.Find(key);
  // Kinds aren't converted: a key holding int 3 gives GetFloat its default, not 3.0. The pointer
  // aims into the store, so the getters copy the value at once.
  return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

std::filesystem::path PlayerPrefs::FilePath() { return DataFolder::Path() / "prefs.json"; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const int* v = Get<int>(key);
  return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const float* v = Get<float>(key);
  return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Get<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return Store().data.Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
  PrefsStore& store = Store();
  if (store.data.Erase(key)) store.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  PrefsStore& store = Store();
  if (store.data.size() == 0) return;
  store.data.Clear();
  store.dirty = true;
}

void PlayerPrefs::Save() {
  PrefsStore& store = Store();
  if (!store.dirty) return;
  // dirty stays on after a failed write, so the next Save tries again.
  if (Files::WriteAllText(FilePath(), store.data.Dump())) store.dirty = false;
}

}  // namespace engine
