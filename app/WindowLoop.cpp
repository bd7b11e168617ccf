// WindowLoop: SDL event pump, frame pacing and the window renderer.
#include "app/WindowLoop.h"

#include "engine/render/SdlApi.h"

#include <chrono>
#include <thread>

#include "app/QuitSignals.h"
#include "app/ReadySignal.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlAudioBackend.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/WindowTarget.h"
#include "engine/ui/Screen.h"

namespace app {

namespace {
constexpr float kWindowScale = 0.5f;

std::chrono::nanoseconds FramePeriod() {
  int fps = engine::Time::targetFrameRate();
  if (fps <= 0) fps = 60;
  return std::chrono::nanoseconds(1'000'000'000LL / fps);
}
}  // namespace

bool RunWindowLoop(engine::Runtime& runtime, double seconds, long maxFrames) {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  auto target = engine::WindowTarget::Create("Quimbel", w, h, kWindowScale);
  if (!target) return false;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(target->window(), &ww, &wh);
  engine::WindowEvents events(runtime, {static_cast<float>(ww), static_cast<float>(wh)},
                              {static_cast<float>(w), static_cast<float>(h)});
  engine::Renderer renderer(std::move(target));
  renderer.Attach(runtime);
  engine::SdlAudioBackend::InstallForCurrentRun();
  SDL_StartTextInput();  // typed text reaches the focused input field

  auto next = std::chrono::steady_clock::now();
  long frames = 0;
  while (!events.quitRequested() && !QuitSignals::Requested() && !runtime.quitting()) {
    SDL_Event e;
    if (events.minimized()) {
      // No frame runs until the window returns; wake up now and then for signals.
      if (SDL_WaitEventTimeout(&e, 100)) events.Handle(e);
      if (!events.minimized()) renderer.Invalidate();
      next = std::chrono::steady_clock::now();
      continue;
    }
    while (SDL_PollEvent(&e)) {
      events.Handle(e);
      // The window's pixels were lost or resized: the next frame is drawn even if unchanged.
      if (e.type == SDL_WINDOWEVENT &&
          (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        renderer.Invalidate();
    }
    if (events.minimized() || events.quitRequested()) continue;
    runtime.TickRealtime();
    ReadySignal::FrameDone();
    if (seconds > 0 && runtime.clock().unscaledTime >= seconds) break;
    if (maxFrames > 0 && ++frames >= maxFrames) break;
    next += FramePeriod();
    auto now = std::chrono::steady_clock::now();
    if (next > now) std::this_thread::sleep_for(next - now);
    else next = now;
  }
  if (events.quitRequested()) engine::Log::Info("Window closed: quitting");
  return true;
}

}  // namespace app
