// SdlLibrary: one-time start of the SDL libraries, closed at process exit.
#include "engine/render/SdlLibrary.h"

#include "engine/render/SdlApi.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/SdlImageCodec.h"

namespace engine {

namespace {
// Shuts down in the reverse order of Start, as SDL_ttf and SDL_image rest on SDL.
void Close() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}
}  // namespace

bool SdlLibrary::Start() {
  // The static keeps the first outcome, so a failed start is not tried again.
  static const bool started = [] {
    if (!sdl::Load()) return false;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the desktop program handles signals
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
      Log::Error("Cannot start SDL: {}", SDL_GetError());
      return false;
    }
    // Missing PNG support is only logged; the start still succeeds.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Warning("SDL_image without PNG: {}", IMG_GetError());
    InstallSdlImageCodec();
    std::atexit(Close);
    return true;
  }();
  return started;
}

bool SdlLibrary::StartVideo() {
  if (!Start()) return false;
  // Video that already runs is left alone, since SDL counts each subsystem start.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Cannot open a window: {}", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
