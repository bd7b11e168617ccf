/*
 * Picks a reaction animation from the item just eaten, plays it once with the emotion's sound, and
 * holds the state until it ends or a new item comes near. EnterState reads the item from the state
 * machine and clears it there; _isPlay then tells Execute whether the reaction still runs.
 */
#include "game/cooking_live/AfterEatState.h"

#include <algorithm>
#include <cctype>

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "game/cooking_live/HamburgerMukbangItemCtrl.h"
#include "game/cooking_live/JellyMukbang.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/AudioManager.h"
#include "game/ui/GameManager.h"

namespace {
// tolower is undefined for negative char values, hence the unsigned char parameter.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}
}  // namespace

AfterEatState::AfterEatState() {
  _stateName = StateMachine::AfterEatState;
  _nextStates = {StateMachine::BeforeEatState, StateMachine::IdleState};
}

void AfterEatState::Awake() {
  CharBaseState::Awake();
  _toppingEmotion = engine::Resources::Load<DecorItemEmotionSO>(kToppingEmotionPath);
}

std::string AfterEatState::ChooseReaction(ItemMukbang* item, EmotionType& emotion) const {
  // Matches by substring, so a model may have several variants of one emotion and one is drawn at
  // random. Only the emotion's name is lowered; animation names must already be in lower case to
  // match.
  auto pickContaining = [this](EmotionType e) -> std::string {
    const std::string part = Lower(std::string(engine::EnumToName(e)));
    std::vector<std::string> found;
    for (const std::string& name : AnimationNames())
      if (name.find(part) != std::string::npos) found.push_back(name);
    if (found.empty()) return {};
    return found[engine::Random::Range(0, static_cast<int>(found.size()))];
  };
  if (auto* jelly = dynamic_cast<JellyMukbang*>(item)) {
    DecorItemSO* topping = jelly->DecorOf(DecorType::Topping1);
    // TryGetValue also fills emotion, which EnterState later uses to choose the sound. A jelly
    // without a first topping, or with one missing from the table, gets no reaction.
    if (!topping || !_toppingEmotion || !_toppingEmotion->Data.TryGetValue(topping, emotion)) return {};
    return pickContaining(emotion);
  }
  if (dynamic_cast<HamburgerMukbangItemCtrl*>(item)) {
    emotion = EmotionType::Happyface;
    return pickContaining(emotion);
  }
  // A gelato, no item or any other item: exactly the cold face.
  emotion = EmotionType::Coldface;
  std::string cold = Lower(std::string(engine::EnumToName(emotion)));
  return HasAnimation(cold) ? cold : std::string();
}

void AfterEatState::EnterState() {
  // Set before Play, which may call back at once; setting it afterwards would undo that callback
  // and leave the state waiting.
  _isPlay = true;
  EmotionType emotion = EmotionType::None;
  std::string animation = ChooseReaction(_stateMachine->MukbangItem(), emotion);
  // The reaction has to be chosen first, since this drops the item it depends on.
  _stateMachine->SetMukbangItem(nullptr);
  if (animation.empty()) {
    _isPlay = false;
    return;
  }
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (game && audio && game->CharSound())
    if (const engine::AudioClip* sound = game->CharSound()->GetEmotionSound(emotion)) audio->PlaySoundEffect(sound);
  // The animation may outlast this component, so the callback holds a Ref and tests it.
  engine::Ref<AfterEatState> self(this);
  Play(animation, false, [self] {
    if (self) self->_isPlay = false;
  });
}

std::string AfterEatState::Execute(float) {
  // Tested before _isPlay, so bringing a new item near cuts the reaction short.
  if (Suitable(StateMachine::BeforeEatState)) return StateMachine::BeforeEatState;
  if (_isPlay) return _stateName;
  std::string next = FirstSuitable({StateMachine::IdleState, StateMachine::BeforeEatState});
  // Idle is the fallback even when it does not report itself suitable, so a finished reaction does
  // not hold the character here.
  return next.empty() ? StateMachine::IdleState : next;
}

bool AfterEatState::IsSuitable() { return !_stateMachine->IsSelectItem(); }
