// The SDK's text files.
#include "game/ads_analytics/sdk/ZFile.h"

#include <mutex>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/io/DataFolder.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
// An empty folder means that none has been set for this run, and DataFolder() then falls back to
// the engine's.
struct FolderSlot {
  std::mutex mutex;
  std::filesystem::path folder;
};
FolderSlot& Folder() { return ZRun::Current().Get<FolderSlot>(); }
}  // namespace

ZFile::ZFile(std::string fileName) : fileName_(std::move(fileName)) {
  // "Sdk/Data" becomes "Sdk/Data.txt", while a name already ending in ".txt" is kept. The size
  // test comes first because size() - 4 would wrap around on a shorter name. The match is
  // case-sensitive.
  if (fileName_.size() < 4 || fileName_.compare(fileName_.size() - 4, 4, ".txt") != 0) fileName_ += ".txt";
}

void ZFile::OnStart() {
  engine::Runtime* rt = engine::Runtime::TryCurrent();
  // Without a current runtime the folder is set to empty, which selects the fallback in
  // DataFolder().
  SetDataFolder(rt ? rt->options().dataDir : std::filesystem::path{});
}

void ZFile::SetDataFolder(std::filesystem::path folder) {
  auto& f = Folder();
  std::lock_guard lock(f.mutex);
  f.folder = std::move(folder);
}

std::filesystem::path ZFile::DataFolder() {
  auto& f = Folder();
  std::lock_guard lock(f.mutex);
  // Before the SDK has started, its files still belong in the game's data folder, never in the
  // working directory.
  if (f.folder.empty()) return engine::DataFolder::Resolve();
  return f.folder;
}

// The folder is looked up on each call, so a ZFile built before OnStart follows a folder set
// later.
std::filesystem::path ZFile::Path() const {
  std::filesystem::path path = DataFolder() / "data" / fileName_;
  std::error_code ec;
  // Creates subfolders of the name as well, such as data/Sdk for "Sdk/Data.txt". The error code
  // form does not throw for a folder that can't be made; the read or write that follows meets the
  // problem.
  std::filesystem::create_directories(path.parent_path(), ec);
  return path;
}

void ZFile::Save(const std::string& text) const { engine::Files::WriteAllText(Path(), text); }

// Rewrites the whole file with the text added, so the cost grows with its size. A missing file
// counts as empty.
void ZFile::Append(const std::string& text) const {
  std::string current = Load().value_or("");
  Save(current + text);
}

engine::ReadResult ZFile::Read() const { return engine::Files::ReadAllText(Path()); }

std::optional<std::string> ZFile::Load() const {
  engine::ReadResult read = Read();
  if (!read.ok()) return std::nullopt;
  return std::move(read.text);
}

void ZFile::Delete() const { engine::Files::Delete(Path()); }

}  // namespace Zelmar::ZelmarCore
