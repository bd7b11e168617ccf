// Gallery: saving images under the data folder.
#include "engine/media/Gallery.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace engine {

namespace {
// Writes image bytes to an album folder under the data folder and reports the outcome through a
// posted callback. Both names must pass the check here, which keeps each one a single path
// component, before any path is built from them.
bool SafeName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}
}  // namespace

std::filesystem::path Gallery::AlbumFolder(std::string_view album) {
  return DataFolder::Path() / "Pictures" / std::string(album);
}

void Gallery::SaveImageToGallery(const std::vector<uint8_t>& image, std::string_view album, std::string_view fileName,
                                 Result done) {
  bool ok = false;
  std::string saved;
  if (!SafeName(album) || !SafeName(fileName)) {
    Log::Error("Gallery: refused album '{}' or file name '{}'", album, fileName);
  } else {
    auto folder = AlbumFolder(album);
    auto target = folder / std::string(fileName);
    std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
    // The folder must exist before the write; if it cannot be made, no write is tried.
    ok = Files::CreateDirectory(folder) && Files::WriteAllText(target, bytes);
    if (ok) saved = target.string();
  }
  // Posted on refusal and failure as well, with an empty path. The values are captured by copy
  // because the locals are gone when it runs.
  if (done) MainThread::Post([done = std::move(done), ok, saved] { done(ok, saved); });
}

}  // namespace engine
