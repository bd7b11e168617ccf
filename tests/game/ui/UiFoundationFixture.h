// Shared set-up for the UI foundation tests: a harness with the game's types, an overlay canvas,
// an audio service that records, and helpers that build dialogs and animated parts in code.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/AudioManager.h"
#include "game/ui/MoveFadeSO.h"

namespace uifound {

inline engine::RectTransform* AddRect(engine::GameObject* parent, std::string name, engine::Vector2 size = {100, 100},
                                      engine::Vector2 pos = {}) {
  auto* go = engine::GameObject::Create<engine::RectTransform>(std::move(name), parent);
  auto* rt = go->transform().AsRectTransform();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// A tappable button (an image that takes raycasts and a button).
inline engine::Button* AddButton(engine::GameObject* parent, std::string name, engine::Vector2 size = {100, 100},
                                 engine::Vector2 pos = {}) {
  auto* rt = AddRect(parent, std::move(name), size, pos);
  rt->gameObject().AddComponent<engine::Image>();
  return rt->gameObject().AddComponent<engine::Button>();
}

// A full-screen child of the canvas standing for a screen, inactive unless asked.
inline engine::GameObject* AddScreen(engine::GameObject* canvas, const std::string& name, bool active = false) {
  auto* go = &AddRect(canvas, name, {1080, 1920})->gameObject();
  go->SetActive(active);
  return go;
}

class UiFoundationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* audioObject = engine::GameObject::Create("Audio");
    audioObject->SetActive(false);
    audio = audioObject->AddComponent<AudioManager>();
    audio->audioMixer = &mixer;
    auto* effect = engine::GameObject::Create("Effect", audioObject)->AddComponent<engine::AudioSource>();
    effect->playOnAwake = false;
    audio->audioSoundEffect = effect;
    auto* click = engine::GameObject::Create("Click", audioObject)->AddComponent<engine::AudioSource>();
    click->playOnAwake = false;
    audio->audioClick = click;
    audioObject->SetActive(true);
  }

  // A move-and-fade asset owned by the test.
  MoveFadeSO* MakeMoveFade(float duration, bool useY = false, float fromY = 0, float toY = 0) {
    auto owned = std::make_unique<MoveFadeSO>();
    MoveFadeSO* so = owned.get();
    assets_.push_back(std::move(owned));
    so->Duration = duration;
    so->UseY = useY;
    so->FromY = fromY;
    so->ToY = toY;
    return so;
  }

  int Plays(const std::string& clip) const {
    int n = 0;
    for (const auto& v : engine::GetRecordingAudioBackend()->voices()) n += v.clip == clip;
    return n;
  }

  // Steps 1/60 s frames until the predicate holds (at most limit seconds); the seconds taken.
  template <class P>
  float SecondsUntil(P&& predicate, float limit = 10.0f) {
    float t = 0;
    while (!predicate() && t < limit) {
      harness.Frame();
      t += 1.0f / 60.0f;
    }
    return t;
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
  engine::AudioMixer mixer;
  engine::GameObject* canvasObject = nullptr;
  AudioManager* audio = nullptr;
  std::vector<std::unique_ptr<engine::Asset>> assets_;
};

}  // namespace uifound
