// SdlLibrary: SDL, SDL_ttf and SDL_image started once per process for drawing (no video
// subsystem: offscreen drawing needs no display), with the PNG hooks of the media layer set.
#pragma once

namespace engine {

class SdlLibrary {
 public:
  // Loads and starts the libraries and installs the PNG decoder and encoder; false (logged) on
  // failure.
  static bool Start();
  // Starts the video subsystem too (a window); false (logged) without a display.
  static bool StartVideo();
};

}  // namespace engine
