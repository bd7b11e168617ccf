// PlayerChatCtrl: turns the chat box's submitted text into the player's own comment.
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/InputField.h"
#include "game/cooking_live/VirtualCommentCtrl.h"

class PlayerChatCtrl : public engine::Script {
  QUIMBEL_COMPONENT(PlayerChatCtrl, engine::Script)
 public:
  engine::Sprite* m_ChatFrame = nullptr;
  engine::Ref<engine::InputField> m_InputField;
  engine::Ref<VirtualCommentCtrl> m_VirtualComment;  // the one on this object when empty

  void Fields(engine::FieldVisitor& v) override;
  void OnSubmit(const std::string& text);

 protected:
  void Awake() override;
};
