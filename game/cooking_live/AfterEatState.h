// AfterEatState ("after-eat"): the item was let go; the character reacts to its taste (the first
// topping's emotion for a jelly, "coldface" otherwise) and forgets the item.
#pragma once

#include "game/cooking_live/CharBaseState.h"
#include "game/core/DecorItemEmotionSO.h"
#include "game/core/SoundType.h"

class ItemMukbang;

class AfterEatState : public CharBaseState {
  QUIMBEL_COMPONENT(AfterEatState, CharBaseState)
 public:
  static constexpr const char* kToppingEmotionPath = "SO/DecorItemEmotion/Topping1";

  AfterEatState();
  void EnterState() override;
  std::string Execute(float dt) override;
  bool IsSuitable() override;
  bool Playing() const { return _isPlay; }
  // The reaction animation to an item (null: none): empty when there is nothing to play.
  std::string ChooseReaction(ItemMukbang* item, EmotionType& emotion) const;

 protected:
  void Awake() override;

 private:
  bool _isPlay = false;
  DecorItemEmotionSO* _toppingEmotion = nullptr;
};
