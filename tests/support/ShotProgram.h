// The shared start of the screenshot programs (tests/game/<folder>/programs/*Shot.cpp): their
// "--key value" command line, the game started on the real scene as the desktop program starts
// it, run at 60 frames a second, and the frame drawn offscreen into a PNG.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/render/Renderer.h"
#include "game/GameLibrary.h"

namespace testsupport {

// The "--key value" pairs of a command line (a key given twice keeps its last value).
class ShotArgs {
 public:
  ShotArgs(int argc, char** argv) : program_(argc > 0 ? argv[0] : "shot") {
    for (int i = 1; i + 1 < argc; i += 2) values_[argv[i]] = argv[i + 1];
  }

  std::string Get(std::string_view key, std::string fallback = {}) const {
    const auto it = values_.find(std::string(key));
    return it == values_.end() ? fallback : it->second;
  }

  // Whether every key of `required` has a value; if one has none, the usage line is printed.
  bool Require(std::initializer_list<std::string_view> required, std::string_view usage) const {
    for (std::string_view key : required)
      if (Get(key).empty()) {
        PrintUsage(usage);
        return false;
      }
    return true;
  }
  void PrintUsage(std::string_view usage) const {
    std::fprintf(stderr, "usage: %s %.*s\n", program_.c_str(), static_cast<int>(usage.size()), usage.data());
  }

 private:
  std::string program_;
  std::map<std::string, std::string, std::less<>> values_;
};

// The game of a screenshot program: its types registered, a run on `dataDir` with its load hooks
// begun. The scene loads on LoadScene(), so that preferences and the player's record can be set
// first.
class ShotGame {
 public:
  explicit ShotGame(const std::string& dataDir) : runtime_(Options(dataDir)) { engine::LoadHooks::Begin(runtime_); }

  void LoadScene() { engine::LoadScene("Scenes/Main"); }
  void Frame() { runtime_.Tick(1.0f / 60.0f); }
  void Run(float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) Frame();
  }

  // The offscreen renderer, made at the first call; null when none can be made.
  engine::Renderer* Renderer() {
    if (!renderer_) renderer_ = engine::Renderer::Offscreen();
    return renderer_.get();
  }
  // The current frame drawn into `out`; false when it could not be drawn or written.
  bool SavePng(const std::string& out) { return Renderer() && renderer_->SavePng(out); }

  engine::Runtime& runtime() { return runtime_; }

 private:
  static engine::RuntimeOptions Options(const std::string& dataDir) {
    game::RegisterGameTypes();  // before the run is made, as the desktop program does
    engine::RuntimeOptions options;
    options.dataDir = dataDir;
    return options;
  }

  engine::Runtime runtime_;
  std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace testsupport
