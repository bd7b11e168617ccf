// ThoughtBubbleCtrl: the thought bubble over a character, suggesting a jelly to make or a
// supermarket product to buy; a tap on it opens the suggested mode.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/DirectMode.h"

class ThoughtBubbleCtrl : public engine::Script {
  QUIMBEL_COMPONENT(ThoughtBubbleCtrl, engine::Script)
 public:
  engine::Ref<engine::Button> m_ThoughtBtn;
  engine::Ref<engine::Animator> m_Animator;
  std::vector<engine::Ref<engine::GameObject>> m_JellyIcons;  // at most one active
  std::vector<engine::Sprite*> m_ItemSpmkList;
  engine::Ref<engine::Image> m_ItemSpmkImg;
  DirectMode m_CurrentDirect = DirectMode::MakeJelly;

  void Fields(engine::FieldVisitor& v) override;

  virtual void ShowThought();  // shows the bubble with a new suggestion
  virtual void HideThought();  // plays the hide; the object stays active
  virtual void OnPressThoughtBtn();
  void ChangeThought();     // a new suggestion; the animation is not touched
  DirectMode RandomMode();  // MakeJelly or Supermarket, with the matching picture shown
  void ChangeIcon(DirectMode mode);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void PlayState(const char* state);
};
