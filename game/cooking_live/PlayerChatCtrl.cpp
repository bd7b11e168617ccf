/*
 * Each non-empty submission goes to the chat as a user comment in the player's frame, and the
 * input box is then emptied.
 */
#include "game/cooking_live/PlayerChatCtrl.h"

void PlayerChatCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_ChatFrame", m_ChatFrame);
  v.Field("_InputField", m_InputField);
  v.Field("_VirtualComment", m_VirtualComment);
}

void PlayerChatCtrl::Awake() {
  if (!m_VirtualComment) m_VirtualComment = GetComponent<VirtualCommentCtrl>();
  if (!m_InputField) return;
  engine::Ref<PlayerChatCtrl> self(this);
  m_InputField->onSubmit.Add([self](const std::string& text) {
    if (self) self->OnSubmit(text);
  });
}

void PlayerChatCtrl::OnSubmit(const std::string& text) {
  if (text.empty()) return;
  if (m_VirtualComment) m_VirtualComment->AddCmt({nullptr, m_ChatFrame, text, true});
  // The text came in by reference, so the field is cleared only after the comment is built.
  if (m_InputField) m_InputField->SetText("");
}
