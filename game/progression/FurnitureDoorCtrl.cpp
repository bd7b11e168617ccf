/*
 * Drives a door that shows its variant as a skeleton skin and leads from room to room. The lock
 * overlay follows whether the current room is full: LoadRef sets it, and RefreshLock updates it on
 * ON_NEW_FURNITURE_SHOWN while the door is enabled. A press opens the picker or goes to
 * OverToRoom, which has the current room leave first and then switches rooms inside the
 * transition. OpenDoor and CloseDoor play one animation forwards and backwards and report the end
 * through their callbacks.
 */
#include "game/progression/FurnitureDoorCtrl.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/SpineUtils.h"
#include "game/progression/DecorRoomModePanel.h"
#include "game/progression/DecorRoomSounds.h"
#include "game/progression/DoorBgCtrl.h"
#include "game/progression/SelectDecorItemPopup.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIManager.h"

namespace {
DecorRoomModePanel* Panel() { return UIManager::Instance()->Get<DecorRoomModePanel>(); }
// With no panel or no current room the answer is true, so the door counts as unlocked.
bool CurrentRoomFull() {
  DecorRoomModePanel* panel = Panel();
  RoomCtrl* room = panel ? panel->CurrentRoom() : nullptr;
  return !room || room->IsFullProcess();
}
}  // namespace

void FurnitureDoorCtrl::Fields(engine::FieldVisitor& v) {
  FurnitureCtrl::Fields(v);
  v.Field("_skeleton", _skeleton);
  v.Field("_lockOverlay", _lockOverlay);
  v.Field("_overToRoom", _overToRoom);
  v.Field("_doorBg", _doorBg);
  v.Field("_rectTransform", _rectTransform);
}

engine::RectTransform* FurnitureDoorCtrl::RectTransform() {
  if (!_rectTransform) _rectTransform = transform().AsRectTransform();
  return _rectTransform.Get();
}

void FurnitureDoorCtrl::LoadRef() {
  // The base binds the click through a pointer to the virtual OnPressBtn, so a press reaches the
  // door's own override.
  FurnitureCtrl::LoadRef();
  if (_lockOverlay) _lockOverlay->SetActive(!CurrentRoomFull());
}

void FurnitureDoorCtrl::ChangeUse(int useIndex, std::function<void()> onShowComplete, bool playFeedback) {
  engine::Log::Info("Used: {}", useIndex);
  LoadIfNeeded();
  m_UseIndex = useIndex;
  if (!_skeleton) {
    if (onShowComplete) onShowComplete();
    return;
  }
  _skeleton->gameObject().SetActive(true);
  if (engine::Sprite* variant = m_FurnitureSo ? m_FurnitureSo->GetItemAt(useIndex) : nullptr) {
    // The skin is chosen by the sprite's name, so every variant sprite needs a skin of the same
    // name in the skeleton.
    SpineUtils::SetSkins(_skeleton.Get(), {variant->name()});
    if (playFeedback) {
      PlayAppear(std::move(onShowComplete));
      return;
    }
  } else if (m_FurnitureSo && m_FurnitureSo->HasDefaultItem && !m_FurnitureSo->Items.empty()) {
    engine::Sprite* plain = m_FurnitureSo->GetDefaultItem();
    if (m_ItemImg) m_ItemImg->SetSprite(plain);
    SpineUtils::SetSkins(_skeleton.Get(), {plain ? plain->name() : std::string()});
  } else {
    _skeleton->gameObject().SetActive(false);
  }
  if (onShowComplete) onShowComplete();
}

bool FurnitureDoorCtrl::IsUsed() {
  bool used = false;
  if (_skeleton && _skeleton->gameObject().activeSelf()) {
    engine::Sprite* plain = m_FurnitureSo && m_FurnitureSo->HasDefaultItem && !m_FurnitureSo->Items.empty()
                                ? m_FurnitureSo->GetDefaultItem()
                                : nullptr;
    // With a default look, a visible door counts as used only when that skin is not mixed in;
    // without one, being active is enough.
    used = !plain || !SpineUtils::HasMixedInSkin(_skeleton.Get(), plain->name());
  }
  engine::Log::Info("Door {} used: {}", Id(), used);
  return used;
}

void FurnitureDoorCtrl::SetEditable(bool) {
  LoadIfNeeded();
  // The flag is ignored because presses also serve for travel in HUD mode; OnPressBtn decides from
  // the mode what a press does.
  if (m_Btn) m_Btn->SetInteractable(true);
}

bool FurnitureDoorCtrl::IsDoorOfRoom() const {
  DecorRoomModePanel* panel = Panel();
  return panel && panel->IsDoorOfRoom(this);
}

void FurnitureDoorCtrl::OnPressBtn() {
  DecorRoomModePanel* panel = Panel();
  if (!panel) return;
  const bool hud = panel->CurrentMode() == DecorRoomModePanel::HUDRoomMode::HUD;
  // The room's own door travels in HUD mode and opens the picker in the other modes. It skips the
  // full-room check below, so the player can leave an unfinished room.
  if (IsDoorOfRoom()) {
    if (hud) OverToRoom();
    else ChangeItem();
    return;
  }
  auto* picker = UIManager::Instance()->Get<DecorRoomMode::SelectDecorItemPopup>();
  // Other doors only travel, so they ignore presses outside HUD mode or while the picker is open.
  if ((picker && picker->gameObject().activeSelf()) || !hud) return;
  if (!CurrentRoomFull()) {
    if (NotifyCtrl* notify = UIManager::Instance()->Notify())
      notify->Show(engine::Localization::Localize("DR.noti-unlock"));
    return;
  }
  OverToRoom();
}

void FurnitureDoorCtrl::ChangeItem() { OpenPicker(); }

void FurnitureDoorCtrl::OverToRoom() {
  DecorRoomModePanel* panel = Panel();
  if (!panel) return;
  if (!_overToRoom) {
    panel->BackHome();
    return;
  }
  RoomCtrl* room = panel->CurrentRoom();
  // Travel may run after this method has returned, so it holds the panel by Ref, checked again
  // before the switch, and copies both ids.
  engine::Ref<DecorRoomModePanel> target(panel);
  const std::string roomId = _overToRoom->RoomId;
  const std::string doorId = m_FurnitureSo ? m_FurnitureSo->name() : Id();
  auto travel = [target, roomId, doorId] {
    TransitionPanel* transition = UIManager::Instance()->Transition();
    auto swap = [target, roomId, doorId] {
      if (target) target->ToRoom(roomId, doorId);
    };
    if (transition) transition->Transition(swap, nullptr);
    else swap();
  };
  if (room) room->LeaveRoom(this, travel);
  else travel();
}

void FurnitureDoorCtrl::OpenDoor(std::function<void()> callback) {
  DecorRoomSounds::Play(DecorRoomSounds::OPEN_DOOR);
  // A hidden door skips the animation, and the callback runs at once so that the caller's sequence
  // does not stall.
  if (!_skeleton || !_skeleton->gameObject().activeInHierarchy()) {
    if (callback) callback();
    return;
  }
  // The animation state is used on the next line, so a skeleton that is not valid yet is
  // initialised first.
  if (!_skeleton->IsValid()) _skeleton->Initialize(false);
  auto entry = _skeleton->animationState()->SetAnimation(0, DOOR_ANIMATION, false);
  if (!callback) return;
  // The flag limits the callback to one call even if Complete fires again. It is shared, so copies
  // of the handler see the same value.
  auto done = std::make_shared<bool>(false);
  entry->Complete.Add([done, callback = std::move(callback)](engine::TrackEntry*) {
    if (*done) return;
    *done = true;
    callback();
  });
}

void FurnitureDoorCtrl::CloseDoor(std::function<void()> callback) {
  DecorRoomSounds::Haptic();
  // The closing sound belongs to the end of the movement, so it travels with the callback; a
  // hidden door plays it at once.
  auto closed = [callback = std::move(callback)] {
    DecorRoomSounds::Play(DecorRoomSounds::CLOSE_DOOR);
    if (callback) callback();
  };
  if (!_skeleton || !_skeleton->gameObject().activeInHierarchy()) {
    closed();
    return;
  }
  SpineUtils::PlayReverse(_skeleton.Get(), DOOR_ANIMATION, std::move(closed));
}

void FurnitureDoorCtrl::OnEnable() {
  Qo::Observer::Instance().AddObserver(ObserverTopic::ON_NEW_FURNITURE_SHOWN,
                                       Qo::ObserverCallback(this, &FurnitureDoorCtrl::OnNewFurnitureShown));
}

void FurnitureDoorCtrl::OnDisable() {
  // The callback made in OnEnable is not kept, so removal builds it again from the same object and
  // method; the two must stay in step.
  Qo::Observer::Instance().RemoveObserver(ObserverTopic::ON_NEW_FURNITURE_SHOWN,
                                          Qo::ObserverCallback(this, &FurnitureDoorCtrl::OnNewFurnitureShown));
}

void FurnitureDoorCtrl::OnNewFurnitureShown(const std::any&) { RefreshLock(); }

void FurnitureDoorCtrl::RefreshLock() {
  // The current room's own door keeps its overlay as it is.
  if (IsDoorOfRoom() || !_lockOverlay) return;
  _lockOverlay->SetActive(!CurrentRoomFull());
}
