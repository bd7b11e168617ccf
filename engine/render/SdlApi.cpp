/*
 * Keeps the one process-wide LazyLibrary through which SDL calls are resolved.
 */
#include "engine/render/SdlApi.h"

namespace engine::sdl {

LazyLibrary& Library() {
  static LazyLibrary library({"libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libSDL2_image-2.0.so.0"});
  return library;
}

}  // namespace engine::sdl
