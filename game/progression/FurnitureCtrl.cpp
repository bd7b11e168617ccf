/*
 * Shows one furniture piece by variant index and opens the picker that changes it. ChangeUse and
 * SetEditable go through LoadIfNeeded first, so the button, its click and the animator are ready
 * before use. ChangeUse stores the index and sets the sprite, and PlayAppear adds the animation,
 * haptic and sound when asked. A press ends in OpenPicker, which falls back on the index saved in
 * UserData while m_UseIndex is -1.
 */
#include "game/progression/FurnitureCtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/AnimatorExtension.h"
#include "game/core/UserData.h"
#include "game/progression/DecorRoomSounds.h"
#include "game/progression/SelectDecorItemPopup.h"
#include "game/ui/UIManager.h"

void FurnitureCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_ItemImg", m_ItemImg);
  v.Field("_FurnitureSo", m_FurnitureSo);
  v.Field("_Btn", m_Btn);
}

void FurnitureCtrl::Awake() {
  if (!m_FurnitureSo) engine::Log::Error("FurnitureCtrl on '{}' has no piece; it stays empty", path());
}

void FurnitureCtrl::LoadRef() {
  if (!m_Btn) m_Btn = GetComponent<engine::Button>();
  if (m_Btn) {
    engine::BindClick(m_Btn, this, &FurnitureCtrl::OnPressBtn);
  }
  if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
  m_IsLoaded = true;
}

bool FurnitureCtrl::IsUsed() { return m_ItemImg && m_ItemImg->gameObject().activeSelf(); }

void FurnitureCtrl::ChangeUse(int useIndex, std::function<void()> onShowComplete, bool playFeedback) {
  engine::Log::Info("Used: {}", useIndex);
  LoadIfNeeded();
  m_UseIndex = useIndex;
  // Without an image nothing can be drawn, yet the callback still runs so that a waiting caller
  // goes on.
  if (!m_ItemImg) {
    if (onShowComplete) onShowComplete();
    return;
  }
  m_ItemImg->gameObject().SetActive(true);
  // GetItemAt gives null outside the variants, so -1 falls through to the default look, or hides
  // the image when the piece has none.
  if (engine::Sprite* variant = m_FurnitureSo ? m_FurnitureSo->GetItemAt(useIndex) : nullptr) {
    m_ItemImg->SetSprite(variant);
    m_ItemImg->SetNativeSize();
    if (playFeedback) {
      // The callback is moved away here, so the method must return before the call at its end.
      PlayAppear(std::move(onShowComplete));
      return;
    }
  } else if (m_FurnitureSo && m_FurnitureSo->HasDefaultItem && !m_FurnitureSo->Items.empty()) {
    m_ItemImg->SetSprite(m_FurnitureSo->GetDefaultItem());
    m_ItemImg->SetNativeSize();
  } else {
    m_ItemImg->gameObject().SetActive(false);
  }
  if (onShowComplete) onShowComplete();
}

void FurnitureCtrl::PlayAppear(std::function<void()> onShowComplete) {
  auto feedback = [onShowComplete = std::move(onShowComplete)] {
    DecorRoomSounds::Haptic();
    DecorRoomSounds::Play(DecorRoomSounds::DROP);
    if (onShowComplete) onShowComplete();
  };
  if (!m_Animator) {
    feedback();
    return;
  }
  AnimatorExtension::Play(m_Animator.Get(), APPEAR_STATE, std::move(feedback));
}

void FurnitureCtrl::SetEditable(bool isEditable) {
  LoadIfNeeded();
  if (m_Btn) m_Btn->SetInteractable(isEditable);
}

void FurnitureCtrl::ReadUseIndex() {
  if (m_UseIndex == -1 && m_FurnitureSo)
    m_UseIndex = UserData::Instance().GetUsedFurniture(m_FurnitureSo->RoomId, m_FurnitureSo->name());
}

void FurnitureCtrl::OpenPicker() {
  if (m_Animator) AnimatorExtension::Play(m_Animator.Get(), SELECTING_STATE, nullptr);
  ReadUseIndex();
  // Still -1 after the read means no saved variant, so only the selecting animation plays.
  if (m_UseIndex == -1) return;
  if (auto* picker = UIManager::Instance()->Get<DecorRoomMode::SelectDecorItemPopup>())
    picker->Setup(this, m_UseIndex)->ShowPopup(nullptr);
}

void FurnitureCtrl::OnPressBtn() { OpenPicker(); }
