// SdlApi: the libraries opened by soname, functions looked up by name.
#include "engine/render/SdlApi.h"

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

constexpr std::array<const char*, 3> kLibraries = {"libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libSDL2_image-2.0.so.0"};

struct Handles {
  std::array<void*, kLibraries.size()> handles{};
  bool loaded = false;
};

Handles& Open() {
  static Handles h;
  static std::once_flag once;
  std::call_once(once, [] {
    h.loaded = true;
    for (std::size_t i = 0; i < kLibraries.size(); ++i) {
      h.handles[i] = ::dlopen(kLibraries[i], RTLD_NOW | RTLD_GLOBAL);
      if (!h.handles[i]) {
        Log::Error("Cannot load {}: {}", kLibraries[i], ::dlerror());
        h.loaded = false;
      }
    }
  });
  return h;
}

}  // namespace

bool Load() { return Open().loaded; }

AnyFunction Resolve(const char* name) {
  for (void* handle : Open().handles) {
    if (!handle) continue;
    if (void* symbol = ::dlsym(handle, name)) {
      AnyFunction fn;
      std::memcpy(&fn, &symbol, sizeof fn);
      return fn;
    }
  }
  // Drawing code runs only after Load succeeded, so this is a broken installation.
  Log::Error("SDL function {} not found", name);
  std::fprintf(stderr, "SDL function %s not found\n", name);
  std::abort();
}

}  // namespace engine::sdl
