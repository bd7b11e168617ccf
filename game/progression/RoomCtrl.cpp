/*
 * Runs one decor room: which furniture it shows, which piece comes next, and how the character
 * enters and leaves by a door. Setup places the character, schedules the furniture for the end of
 * the frame and hands over to EnterRoom; LeaveRoom scrolls to a door and then calls
 * ExitThroughDoor. Both ways block the UI at the start and release it in the closing callback.
 * Delayed steps hold engine::Ref handles and check them, since the room, door or character may be
 * gone by then.
 */
#include "game/progression/RoomCtrl.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/core/DecorRoomUtils.h"
#include "game/core/ScrollRectExtensions.h"
#include "game/core/UserData.h"
#include "game/progression/DecorRoomModePanel.h"
#include "game/progression/SmoothFollow.h"
#include "game/ui/FitToScreen.h"
#include "game/ui/UIManager.h"

namespace {
// A location that is missing or has no data counts as price 0, so the sort in Awake can handle it
// and puts it at the front.
int PriceOf(const engine::Ref<FurnitureCtrl>& location) {
  return location && location->So() ? location->So()->Price : 0;
}
}  // namespace

void RoomCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_RoomDoor", m_RoomDoor);
  v.Field("_NextRoomDoor", m_NextRoomDoor);
  v.Field("_FurnitureLocations", m_FurnitureLocations);
  v.Field("_TimeMoveFocus", m_TimeMoveFocus);
  v.Field("_Ease", m_Ease);
  v.Field("_Pet", m_Pet);
  v.Field("_FromScale", m_FromScale);
  v.Field("_ToScale", m_ToScale);
  v.Field("_TimeMove", m_TimeMove);
  v.Field("_EnterEase", m_EnterEase);
  v.Field("_LeaveEase", m_LeaveEase);
}

void RoomCtrl::Awake() {
  m_ScrollRect = GetComponentInChildren<engine::ScrollRect>(true);
  // Cheapest first, and equal prices keep their scene order: 300, 100, 100 becomes the two 100s as
  // they stood, then 300. GetNextItemProcess depends on this order.
  std::stable_sort(m_FurnitureLocations.begin(), m_FurnitureLocations.end(),
                   [](const auto& a, const auto& b) { return PriceOf(a) < PriceOf(b); });
}

DecorRoomModePanel* RoomCtrl::Panel() const { return GetComponentInParent<DecorRoomModePanel>(true); }

std::vector<FurnitureCtrl*> RoomCtrl::GetFurnitureInRoom() const {
  std::vector<FurnitureCtrl*> pieces;
  for (const auto& location : m_FurnitureLocations)
    if (location && location->So() && location->So()->RoomId == RoomId()) pieces.push_back(location.Get());
  return pieces;
}

// A room with no furniture of its own counts as full, because no piece fails the test.
bool RoomCtrl::IsFullProcess() const {
  for (FurnitureCtrl* piece : GetFurnitureInRoom())
    if (!piece->IsUsed()) return false;
  return true;
}

// Gives the cheapest unused piece, its place counted from 1, and the total. For used, unused, used
// the result is the second piece, 2 and 3. The place is not the number of pieces in use, as a
// dearer one may already be used. When all are used the piece is null and both numbers equal the
// total.
std::tuple<FurnitureCtrl*, int, int> RoomCtrl::GetNextItemProcess() const {
  const std::vector<FurnitureCtrl*> pieces = GetFurnitureInRoom();
  const int count = static_cast<int>(pieces.size());
  for (int i = 0; i < count; ++i)
    if (!pieces[static_cast<std::size_t>(i)]->IsUsed()) return {pieces[static_cast<std::size_t>(i)], i + 1, count};
  return {nullptr, count, count};
}

FurnitureCtrl* RoomCtrl::GetFurnitureLocation(const std::string& furnitureId) const {
  for (const auto& location : m_FurnitureLocations)
    if (location && location->Id() == furnitureId) return location.Get();
  return nullptr;
}

// An empty or unknown id falls back to the room's own door, so the result is null only when that
// door is not set.
FurnitureDoorCtrl* RoomCtrl::GetDoor(const std::string& doorId) const {
  if (doorId.empty() || !m_NextRoomDoor) return m_RoomDoor.Get();
  if (doorId == m_NextRoomDoor->gameObject().name()) return m_NextRoomDoor.Get();
  return m_RoomDoor.Get();
}

// GetUsedFurniture gives -1 when nothing is in use at that place; Setup relies on the same value
// for the background.
bool RoomCtrl::HasPetHouse() const { return UserData::Instance().GetUsedFurniture(RoomId(), PET_HOUSE_ID) != -1; }

void RoomCtrl::RefreshPet() {
  if (m_Pet) m_Pet->gameObject().SetActive(HasPetHouse());
}

void RoomCtrl::Setup(const std::string& viaDoorId, std::function<void()> complete) {
  UserData& user = UserData::Instance();
  // A room without a background gets number 0 stored now, so ShowAllFurniture finds it when it
  // reads the user data later.
  if (user.GetUsedFurniture(RoomId(), DecorRoomUtils::GetBgId()) == -1)
    user.UseFurniture(RoomId(), DecorRoomUtils::GetBgId(), 0);
  FurnitureDoorCtrl* door = GetDoor(viaDoorId);
  DecorRoomModePanel* panel = Panel();
  auto* character = panel ? panel->Character() : nullptr;
  if (character && door && m_ScrollRect && m_ScrollRect->content()) {
    engine::Transform& body = character->transform();
    // As a child of the scroll content the character moves with the room. Its follow is locked so
    // that it stays where the next lines put it, until EnterRoom unlocks it.
    body.SetParent(m_ScrollRect->content(), true);
    character->LockFollow();
    body.SetPosition(door->transform().position());
    body.SetLocalScale({m_FromScale, m_FromScale, m_FromScale});
    // Sharing the door's sibling index draws the character at the door's depth; EnterRoom brings
    // it to the front once the door opens.
    body.SetSiblingIndex(door->transform().GetSiblingIndex());
  }
  StartCoroutine(ShowAtEndOfFrame(this));
  // Paired with the UnBlock in the callback below.
  UIManager::Instance()->BlockUI();
  engine::Ref<RoomCtrl> self(this);
  EnterRoom(door, [self, complete = std::move(complete)] {
    UIManager::Instance()->UnBlock();
    if (self)
      if (DecorRoomModePanel* p = self->Panel()) p->ChangeMode(DecorRoomModePanel::HUDRoomMode::HUD, nullptr, true);
    if (complete) complete();
  });
}

engine::Routine RoomCtrl::ShowAtEndOfFrame(RoomCtrl* self) {
  // Everything Setup still does in this call, EnterRoom included, runs before the furniture is
  // applied.
  co_await engine::WaitForEndOfFrame{};
  self->ShowAllFurniture();
}

void RoomCtrl::ShowAllFurniture() {
  UserData& user = UserData::Instance();
  for (const auto& location : m_FurnitureLocations) {
    if (!location) continue;
    const std::string& id = location->Id();
    // The saved choice is restored without feedback, and a -1 for an empty place is passed on as
    // it is.
    SetFurniture(id, user.GetUsedFurniture(location->RoomId(), id), false);
  }
}

void RoomCtrl::EnterRoom(FurnitureDoorCtrl* viaDoor, std::function<void()> onComplete) {
  // Fitting comes before FocusTo, which reads the content's scale to work out the scroll position.
  if (m_ScrollRect && m_ScrollRect->content())
    if (auto* fit = m_ScrollRect->content()->gameObject().GetComponent<FitToScreen>()) fit->Fit();
  if (viaDoor) FocusTo(viaDoor->RectTransform(), nullptr, true);
  RefreshPet();
  DecorRoomModePanel* panel = Panel();
  auto* character = panel ? panel->Character() : nullptr;
  // With no walk possible the follow is released and the callback runs at once. A character exists
  // only if the panel does, so RightPoint is not called on a null panel.
  if (!viaDoor || !character || !panel->RightPoint()) {
    if (character) character->UnlockFollow();
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<RoomCtrl> self(this);
  engine::Ref<FurnitureDoorCtrl> door(viaDoor);
  engine::Ref<DecorRoomMode::DecorRoomCharacterCtrl> walker(character);
  const engine::Vector3 standAt = panel->RightPoint()->position();
  viaDoor->OpenDoor([self, door, walker, standAt, onComplete = std::move(onComplete)] {
    if (!self || !walker) return;
    walker->transform().SetAsLastSibling();
    walker->Walk();
    if (door) door->CloseDoor(nullptr);
    const float to = self->m_ToScale;
    // Scale and move last equally long, so the character reaches full size as it arrives; only the
    // move carries the completion step.
    engine::Tweens::Scale(walker->transform(), {to, to, to}, self->m_TimeMove).SetEase(self->m_EnterEase);
    engine::Tweens::Move(walker->transform(), standAt, self->m_TimeMove)
        .SetEase(self->m_EnterEase)
        .OnComplete([walker, onComplete] {
          if (walker) {
            walker->Idle();
            walker->UnlockFollow();
          }
          if (onComplete) onComplete();
        });
  });
}

void RoomCtrl::FocusTo(engine::RectTransform* target, std::function<void()> onFocused, bool immediate) {
  engine::RectTransform* content = m_ScrollRect ? m_ScrollRect->content() : nullptr;
  if (!target || !content) {
    if (onFocused) onFocused();
    return;
  }
  engine::Ref<engine::Image> image(content->gameObject().GetComponent<engine::Image>());
  // The content image takes no touches during the scroll; the callback turns them on again.
  if (image) image->SetRaycastTarget(false);
  // Brings the target to the middle of the screen. With a width of 1080, a target at 800 and scale
  // 1, x is 540 - 800 = -260; at scale 0.5 it is 540 - 400 = 140.
  const float x =
      static_cast<float>(engine::Screen::width()) * 0.5f - target->anchoredPosition().x * content->localScale().x;
  // Ends leftover scroll inertia, which would pull against the scroll started next.
  m_ScrollRect->StopMovement();
  ScrollRectExtensions::ScrollXTo(*m_ScrollRect, x, immediate ? 0.0f : m_TimeMoveFocus, m_Ease,
                                  [image, onFocused = std::move(onFocused)] {
                                    if (image) image->SetRaycastTarget(true);
                                    if (onFocused) onFocused();
                                  });
}

void RoomCtrl::LeaveRoom(FurnitureDoorCtrl* viaDoor, std::function<void()> onComplete) {
  UIManager::Instance()->BlockUI();
  // Without a given door the character leaves by the room's own door.
  FurnitureDoorCtrl* door = viaDoor ? viaDoor : m_RoomDoor.Get();
  if (!door) {
    UIManager::Instance()->UnBlock();
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<RoomCtrl> self(this);
  engine::Ref<FurnitureDoorCtrl> exit(door);
  FocusTo(
      door->RectTransform(),
      [self, exit, onComplete = std::move(onComplete)] {
        if (!self) return;
        auto step = [self, exit, onComplete] {
          if (self) self->ExitThroughDoor(exit.Get(), onComplete);
        };
        DecorRoomModePanel* panel = self->Panel();
        auto* character = panel ? panel->Character() : nullptr;
        if (character && character->IsFollowing() && character->SmoothFollow()) {
          // Waits for the character to stop before the door opens.
          SmoothFollow* follow = character->SmoothFollow();
          // The handler already set is moved into the new one and runs first, so whoever set it is
          // still told.
          follow->onStopMove = [before = std::move(follow->onStopMove), step] {
            if (before) before();
            step();
          };
        } else {
          step();
        }
      },
      false);
}

void RoomCtrl::ExitThroughDoor(FurnitureDoorCtrl* door, std::function<void()> onComplete) {
  DecorRoomModePanel* panel = Panel();
  auto* character = panel ? panel->Character() : nullptr;
  // Each way out of this method ends in finish, which releases the block set by LeaveRoom before
  // it reports back.
  auto finish = [onComplete] {
    UIManager::Instance()->UnBlock();
    if (onComplete) onComplete();
  };
  if (!door || !character) {
    if (door) door->CloseDoor(finish);
    else finish();
    return;
  }
  // A follow still active would move the character against the tween below.
  character->LockFollow();
  if (character->transform().position().x <= door->transform().position().x) character->LookAtLeft();
  door->OpenDoor(nullptr);
  character->Walk();
  engine::Ref<FurnitureDoorCtrl> exit(door);
  engine::Ref<DecorRoomMode::DecorRoomCharacterCtrl> walker(character);
  engine::Tweens::Scale(character->transform(), {m_FromScale, m_FromScale, m_FromScale}, m_TimeMove)
      .SetEase(m_LeaveEase);
  // The door's local position is a valid goal only while both have the same parent; Setup puts the
  // character under the scroll content.
  engine::Tweens::LocalMove(character->transform(), door->transform().localPosition(), m_TimeMove)
      .SetEase(m_LeaveEase)
      .OnComplete([exit, walker, finish] {
        if (walker) walker->Idle();
        if (!exit) {
          finish();
          return;
        }
        // The character drops to the door's depth before the door closes, and finish waits for the
        // closing to end.
        if (walker) walker->transform().SetSiblingIndex(exit->transform().GetSiblingIndex());
        exit->CloseDoor(finish);
      });
}

void RoomCtrl::SetFurniture(const std::string& furnitureId, int index, bool playFeedback) {
  if (FurnitureCtrl* location = GetFurnitureLocation(furnitureId)) {
    engine::Ref<RoomCtrl> self(this);
    location->ChangeUse(
        index,
        [self] {
          if (self) self->OnFurnitureShown();
        },
        playFeedback);
  }
  // Runs even for an unknown id. It reads UserData, so a change to the pet house has to be stored
  // before this call for the pet to match it.
  RefreshPet();
}

void RoomCtrl::SetEditable(bool isEditable) {
  if (isEditable) {
    // The pet is hidden while editing, whatever is in use; afterwards RefreshPet shows it again
    // only if there is a pet house.
    if (m_Pet) m_Pet->gameObject().SetActive(false);
  } else {
    RefreshPet();
  }
  for (const auto& location : m_FurnitureLocations)
    if (location) location->SetEditable(isEditable);
}
