// DesktopApp: the run modes.
#include "app/DesktopApp.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "app/QuitSignals.h"
#include "app/ReadySignal.h"
#include "app/ScriptedTaps.h"
#include "app/StartChecks.h"
#include "app/TestOverlays.h"
#include "app/WindowLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneDump.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/Device.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveGuard.h"
#include "engine/net/Http.h"
#include "engine/sdk/CallLog.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlImageCodec.h"
#include "engine/ui/Screen.h"
#include "game/GameLibrary.h"

namespace app {

namespace {

constexpr const char* kMainScene = "Scenes/Main";
constexpr float kFixedStep = 1.0f / 60.0f;

// Fixed steps for that many game seconds or frames, whichever ends first (until a signal when
// neither is set); at least one frame.
void RunFixedSteps(engine::Runtime& runtime, double seconds, long maxFrames) {
  long frames = seconds > 0 ? std::max(1L, std::lround(seconds / kFixedStep)) : -1;
  if (maxFrames > 0) frames = frames < 0 ? maxFrames : std::min(frames, maxFrames);
  for (long i = 0; (frames < 0 || i < frames) && !QuitSignals::Requested() && !runtime.quitting(); ++i) {
    runtime.Tick(kFixedStep);
    ReadySignal::FrameDone();
  }
}

int Screenshot(engine::Runtime& runtime, const AppOptions& options) {
  for (const ScriptedTap& tap : options.taps)
    if (tap.seconds >= options.seconds)
      engine::Log::Warning("The tap at {},{} after {} s comes after the screenshot at {} s: it is not made", tap.x,
                           tap.y, tap.seconds, options.seconds);
  RunFixedSteps(runtime, options.seconds > 0 ? options.seconds : kFixedStep, 0);
  auto renderer = engine::Renderer::Offscreen();
  if (!renderer || !renderer->SavePng(options.screenshot)) return 1;
  engine::Log::Info("Screenshot written to '{}'", options.screenshot);
  return 0;
}

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

// A saved file that exists but could not be read ends the program, named in one line.
bool StoppedByUnreadableSave() {
  auto file = engine::SaveGuard::Stopped();
  if (file) std::cerr << "quimbel: " << engine::SaveGuard::StopMessage(*file) << std::endl;
  return file.has_value();
}

}  // namespace

int RunDesktopApp(const AppOptions& given) {
  AppOptions options = given;
  const std::filesystem::path dataDir =
      options.dataDir.empty() ? engine::DataFolder::Resolve() : std::filesystem::path(options.dataDir);
  if (auto problem = StartProblem(engine::Resources::Root(), dataDir, kMainScene)) {
    std::cerr << "quimbel: cannot start: " << *problem << std::endl;
    return 1;
  }
  if (!options.headless && options.screenshot.empty() && !options.dumpScene && !HasDisplay()) {
    std::cout << "No display found: running headless (--headless); --screenshot out.png draws a frame without one"
              << std::endl;
    options.headless = true;
  }
  QuitSignals::Install();
  // Declared before the run, so it ends after it: the run's end has bounded its own requests;
  // any other request still in flight is given up then, not waited for at exit.
  struct CancelRequestsAtEnd {
    ~CancelRequestsAtEnd() { engine::Http::CancelAll(); }
  } cancelRequestsAtEnd;
  game::RegisterGameTypes();
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.dataDir = options.dataDir;
  engine::Runtime runtime(runtimeOptions);
  engine::sdk::CallLog::SetRecording(false);
  // The logical screen is the configured device's ("/device/screenWidth" and "screenHeight").
  engine::Screen::SetResolution(engine::Device::Info().screenWidth, engine::Device::Info().screenHeight);
  engine::Log::Info("Assets from '{}', data in '{}'", engine::Resources::Root().string(), dataDir.string());
  // One running copy per data folder, held until the process ends.
  engine::DataFolderLock folderLock(dataDir);
  if (!folderLock.held()) {
    std::cerr << "quimbel: " << folderLock.error() << std::endl;
    return 1;
  }
  engine::LoadHooks::Begin(runtime);
  InstallTestOverlays(options);
  // A run that draws reads pictures' and PNGs' pixels from its first frame on: components copy
  // them in Start, before the first drawing opens SDL (which loads at its first call).
  if (!options.headless && !options.dumpScene) engine::InstallSdlImageCodec();
  if (engine::LoadScene(kMainScene).empty()) {
    std::cerr << "quimbel: cannot start: the main scene '" << kMainScene << "' could not be loaded" << std::endl;
    runtime.Quit();
    return 1;
  }
  if (StoppedByUnreadableSave()) {
    runtime.Quit();
    return 1;
  }
  ShowRequestedTestAd(options);
  ScheduleTaps(runtime, options.taps);
  ScheduleDrags(runtime, options.drags);

  int code = 0;
  if (options.dumpScene) {
    std::cout << engine::DumpScene().dump(2) << std::endl;
  } else if (!options.screenshot.empty()) {
    code = Screenshot(runtime, options);
  } else if (options.headless) {
    RunFixedSteps(runtime, options.seconds, options.frames);
  } else if (!RunWindowLoop(runtime, options.seconds, options.frames)) {
    engine::Log::Error("No window could be opened; use --headless or --screenshot without a display");
    code = 1;
  }
  if (QuitSignals::Requested()) engine::Log::Info("{} received: quitting", QuitSignals::Name());
  runtime.Quit();
  return StoppedByUnreadableSave() ? 1 : code;
}

}  // namespace app
