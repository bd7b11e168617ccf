/*
 * Runs the decoration room screen as a chain of callbacks. Enabling the panel enters the first
 * template after a short delay, ToRoom swaps the live room for a fresh copy, and the HUD mode is
 * requested once that copy's Setup calls back. Buying goes from the decorate button to the process
 * dialog, whose onBought event returns control here to place the piece and open the picker; the
 * picker's choice is then written to the profile. These steps share _currentRoom and _currentMode,
 * and the delayed callbacks test a Ref to the panel before using it.
 */
#include "game/progression/DecorRoomModePanel.h"

#include <any>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/RemoteValue.h"
#include "game/core/TypeItemDecor.h"
#include "game/core/UserData.h"
#include "game/progression/DecorRoomProcessPopup.h"
#include "game/progression/DecorRoomSounds.h"
#include "game/progression/ItemDecorManager.h"
#include "game/progression/SelectDecorItemPopup.h"
#include "game/ui/HomePanel.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIManager.h"

namespace {
struct RunState {
  int boughtCount = 0;
};
void Activate(const engine::Ref<engine::Button>& button, bool active) {
  if (button) button->gameObject().SetActive(active);
}
}  // namespace

// Returns a reference so that the process dialog increments the same counter that OnEnable resets
// and BackHome reads.
int& DecorRoomModePanel::BOUGHT_COUNT() { return engine::RunLocal<RunState>().boughtCount; }

void DecorRoomModePanel::Fields(engine::FieldVisitor& v) {
  v.Field("_rooms", _rooms);
  v.Field("_decorateBtn", _decorateBtn);
  v.Field("_backBtn", _backBtn);
  v.Field("_editBtn", _editBtn);
  v.Field("_confirmEditBtn", _confirmEditBtn);
  v.Field("_uiAnims", _uiAnims);
  v.Field("_character", _character);
  v.Field("_leftPoint", _leftPoint);
  v.Field("_rightPoint", _rightPoint);
}

// Builds the animation group on first use and keeps it, skipping empty entries. Entries added to
// _uiAnims after that first call do not join the group, although SetUiAnimsActive still reaches
// them.
UIAnimCtrl& DecorRoomModePanel::HudAnim() {
  if (!_uiAnimCtrl) {
    std::vector<UIAnim*> anims;
    for (const auto& anim : _uiAnims)
      if (anim) anims.push_back(anim.Get());
    _uiAnimCtrl = std::make_unique<UIAnimCtrl>(anims);
  }
  return *_uiAnimCtrl;
}

void DecorRoomModePanel::Awake() {
  HudAnim();
  if (_rooms.empty()) engine::Log::Error("DecorRoomModePanel on '{}' has no room templates", path());
  engine::Ref<DecorRoomModePanel> self(this);
  engine::BindClick(_decorateBtn, this, &DecorRoomModePanel::OnPressDecorate);
  engine::BindClick(_editBtn, this, &DecorRoomModePanel::OnPressEdit);
  engine::BindClick(_confirmEditBtn, this, &DecorRoomModePanel::OnPressConfirmEdit);
  engine::BindClick(_backBtn, this, &DecorRoomModePanel::BackHome);
  UIManager* ui = UIManager::Instance();
  if (auto* picker = ui->Get<DecorRoomMode::SelectDecorItemPopup>())
    picker->onSelected.Add(this, [self](const std::string& id, int index) {
      if (self) self->OnSelectedItem(id, index);
    });
  if (auto* process = ui->Get<DecorRoomProcessPopup>())
    process->onBought.Add(this, [self](FurnitureCtrl* piece) {
      if (self) self->OnFurnitureBought(piece);
    });
}

// Starts a new visit: play time and the purchase count return to zero, and the back button that
// BackHome disabled works again. _currentMode is not reset, so a later visit can begin with HUD
// already current.
void DecorRoomModePanel::OnEnable() {
  if (_backBtn) _backBtn->SetInteractable(true);
  _timeplay = 0.0f;
  BOUGHT_COUNT() = 0;
  GameTrackingEvent::SetPLAY_DECOR_ROOM_LEVEL(GameTrackingEvent::PLAY_DECOR_ROOM_LEVEL() + 1);
  if (_character) {
    const int skin = ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin);
    // An equipped id of 3 selects "skin_3"; a negative id leaves the character's skin as it is.
    if (skin >= 0) _character->SetSkin("skin_" + std::to_string(skin));
  }
  engine::Ref<DecorRoomModePanel> self(this);
  Invoke(
      [self] {
        if (self && !self->_rooms.empty() && self->_rooms.front())
          self->ToRoom(self->_rooms.front()->gameObject().name(), "");
      },
      0.1f);
}

void DecorRoomModePanel::Update() { _timeplay += engine::Time::deltaTime(); }

void DecorRoomModePanel::SetUiAnimsActive(bool active) {
  for (const auto& anim : _uiAnims)
    if (anim) anim->gameObject().SetActive(active);
}

// Finds the template by object name, and the first match wins, so template names need to be
// unique. An unknown id logs an error and leaves no current room, because the old one is destroyed
// before the search.
void DecorRoomModePanel::ToRoom(const std::string& roomId, const std::string& viaDoorId) {
  // Reparented to the panel before the old room goes, so that a character standing under that room
  // is not destroyed with it.
  if (_character) _character->transform().SetParent(&transform(), true);
  if (_currentRoom) engine::Destroy(&_currentRoom->gameObject());
  _currentRoom = nullptr;
  Activate(_confirmEditBtn, false);
  RoomCtrl* found = nullptr;
  for (const auto& room : _rooms)
    if (room && room->gameObject().name() == roomId) {
      found = room.Get();
      break;
    }
  if (!found) {
    engine::Log::Error("DecorRoomModePanel: no room template named '{}'", roomId);
    return;
  }
  RoomCtrl* copy = engine::Instantiate(found, &gameObject());
  if (!copy) return;
  copy->gameObject().SetName(roomId);
  if (!copy->gameObject().activeSelf()) copy->gameObject().SetActive(true);
  copy->transform().SetAsFirstSibling();
  _currentRoom = copy;
  // The HUD stays inactive and the pieces locked until Setup calls back, so the player cannot use
  // the HUD while the room is still being entered.
  SetUiAnimsActive(false);
  copy->SetEditable(false);
  engine::Ref<DecorRoomModePanel> self(this);
  copy->Setup(viaDoorId, [self] {
    if (!self) return;
    self->SetUiAnimsActive(true);
    self->ChangeMode(HUDRoomMode::HUD, nullptr, true);
    // The mode outlives the room, so the change above may do nothing: the button follows this room.
    self->RefreshDecorateBtn();
  });
}

// The new mode is recorded before its animation starts, so asking for the same mode again while
// the animation runs is also ignored, and that second onComplete is dropped.
void DecorRoomModePanel::ChangeMode(HUDRoomMode mode, std::function<void()> onComplete, bool playAnim) {
  if (mode == _currentMode) return;
  _currentMode = mode;
  if (_currentRoom) _currentRoom->SetEditable(mode == HUDRoomMode::HUDEdit);
  engine::Ref<DecorRoomModePanel> self(this);
  auto run = [playAnim](UIAnimCtrl& anim, bool intro, std::function<void()> then) {
    // Without animation the completion step runs at once, before the RefreshDecorateBtn at the end
    // of ChangeMode; otherwise it is handed to the intro or outro.
    if (!playAnim) then();
    else if (intro) anim.PlayIntro(std::move(then));
    else anim.PlayOutro(std::move(then));
  };
  switch (mode) {
    case HUDRoomMode::HideAll:
      if (_character) _character->Hide();
      run(HudAnim(), false, [self, onComplete] {
        if (self) Activate(self->_editBtn, false);
        if (onComplete) onComplete();
      });
      break;
    case HUDRoomMode::HUDEdit:
      if (_character) _character->Hide();
      run(HudAnim(), false, [self, onComplete] {
        if (self) Activate(self->_confirmEditBtn, true);
        if (onComplete) onComplete();
      });
      break;
    case HUDRoomMode::HUD:
      if (_character) {
        // Position and facing are set before Appear, so the character fades in already at its
        // place instead of jumping there in view.
        if (_rightPoint) _character->transform().SetPosition(_rightPoint->position());
        _character->LookAtLeft();
        _character->Appear();
      }
      run(HudAnim(), true, [self, onComplete] {
        if (self) Activate(self->_confirmEditBtn, false);
        if (onComplete) onComplete();
      });
      break;
  }
  RefreshDecorateBtn();
}

void DecorRoomModePanel::RefreshDecorateBtn() {
  Activate(_decorateBtn, _currentMode != HUDRoomMode::HUDEdit && _currentRoom && !_currentRoom->IsFullProcess());
}

// Ignores the mode, unlike RefreshDecorateBtn, so OnFurnitureBought can bring the button back
// while the panel is still in HUDEdit.
void DecorRoomModePanel::Refresh() { Activate(_decorateBtn, _currentRoom && !_currentRoom->IsFullProcess()); }

void DecorRoomModePanel::SetActiveUI(bool active) {
  Activate(_confirmEditBtn, active);
  SetUiAnimsActive(active);
  if (active) RefreshDecorateBtn();
}

void DecorRoomModePanel::OnSelectedItem(const std::string& id, int index) {
  if (!_currentRoom) return;
  // The look-up may give no piece, or one with an empty room id; the current room's id is used in
  // both cases.
  FurnitureCtrl* location = _currentRoom->GetFurnitureLocation(id);
  // The record lives under the piece's own room, which is where every look-up reads it.
  const std::string roomId = location && !location->RoomId().empty() ? location->RoomId() : _currentRoom->RoomId();
  UserData::Instance().UseFurniture(roomId, id, index);
}

bool DecorRoomModePanel::IsDoorOfRoom(const FurnitureCtrl* door) const {
  return door && _currentRoom && _currentRoom->RoomDoor() == door;
}

// Counts through the templates in order, empty locations included. With templates of 5 and 4
// locations, a piece in the second location of the second template gives 7, and a null or unknown
// piece gives 9.
int DecorRoomModePanel::GetIndex(const FurnitureSO* so) const {
  int position = 0;
  for (const auto& room : _rooms) {
    if (!room) continue;
    for (const auto& location : room->FurnitureList()) {
      ++position;
      if (so && location && location->So() == so) return position;
    }
  }
  return position;
}

void DecorRoomModePanel::OnPressDecorate() {
  if (!_currentRoom) return;
  // The position comes before the count here, while the dialog's Setup takes the count first, so
  // the two change places in the call. No piece means nothing is left to offer.
  auto [piece, position, count] = _currentRoom->GetNextItemProcess();
  if (!piece) return;
  if (auto* process = UIManager::Instance()->Get<DecorRoomProcessPopup>())
    process->Setup(piece, count, position)->ShowPopup(nullptr);
}

void DecorRoomModePanel::OnPressEdit() { ChangeMode(HUDRoomMode::HUDEdit, nullptr, true); }

void DecorRoomModePanel::OnPressConfirmEdit() {
  // Hidden right away so it cannot be pressed again during the intro; ChangeMode would hide it
  // only when the intro ends.
  Activate(_confirmEditBtn, false);
  engine::Ref<DecorRoomModePanel> self(this);
  ChangeMode(
      HUDRoomMode::HUD,
      [self] {
        if (self && self->_character) self->_character->Surprise();
      },
      true);
}

void DecorRoomModePanel::OnFurnitureBought(FurnitureCtrl* piece) {
  if (!piece || !_currentRoom) return;
  // Input is blocked from here until the focus move calls back, so each way out of that callback
  // has to unblock it, including the early return when something has gone.
  UIManager::Instance()->BlockUI();
  ChangeMode(HUDRoomMode::HUDEdit, nullptr, true);
  engine::Ref<DecorRoomModePanel> self(this);
  engine::Ref<FurnitureCtrl> bought(piece);
  _currentRoom->FocusTo(
      piece->transform().AsRectTransform(),
      [self, bought] {
        if (!self || !bought || !self->_currentRoom) {
          UIManager::Instance()->UnBlock();
          return;
        }
        DecorRoomSounds::Play(DecorRoomSounds::BUY);
        self->_currentRoom->SetFurniture(bought->Id(), 0, true);
        const int index = bought->So() ? bought->So()->PurchaseIndex() : 0;
        if (auto* picker = UIManager::Instance()->Get<DecorRoomMode::SelectDecorItemPopup>())
          picker->Setup(bought.Get(), index)->ShowPopup(nullptr);
        self->Refresh();
        Qo::Observer::Instance().NotifyWithData(ObserverTopic::ON_NEW_FURNITURE_SHOWN, bought.Get());
        UIManager::Instance()->UnBlock();
      },
      false);
}

// With a remote value of 2, a count of 0 gives an empty string, which BackHome takes as no ad,
// while a count of 1 gives the purchase placement.
std::string DecorRoomModePanel::QuitInterPlacement(int remoteValue, int boughtCount) {
  if (remoteValue == 2) return boughtCount > 0 ? "quit-decor-room-buy-item" : "";
  if (remoteValue == 1) return "quit-decor-room";
  return "";
}

// Input stays blocked until done runs. The room is left first, then the transition runs swap,
// which requests the ad, deactivates this panel and opens home. Without a transition, swap and
// done run back to back, and without a room the walk out is skipped.
void DecorRoomModePanel::BackHome() {
  if (_backBtn) _backBtn->SetInteractable(false);
  FirebaseTrackingEvent::LogEvent2Param("quit_decor_mode", "has_buy", BOUGHT_COUNT() > 0 ? "True" : "False",
                                        "time_play_mode", std::to_string(static_cast<int>(_timeplay)));
  UIManager::Instance()->BlockUI();
  engine::Ref<DecorRoomModePanel> self(this);
  auto toHome = [self] {
    auto swap = [self] {
      const std::string placement = QuitInterPlacement(RemoteValue::SHOW_INTER_QUIT_DECOR_MODE(), BOUGHT_COUNT());
      if (AdsManager* ads = AdsManager::Instance(); ads && !placement.empty()) ads->ShowInter(placement);
      if (self) self->gameObject().SetActive(false);
      if (HomePanel* home = UIManager::Instance()->Home()) home->ShowIntro(nullptr);
    };
    auto done = [] { UIManager::Instance()->UnBlock(); };
    if (TransitionPanel* transition = UIManager::Instance()->Transition()) {
      transition->Transition(swap, done);
    } else {
      swap();
      done();
    }
  };
  if (_currentRoom) _currentRoom->LeaveRoom(nullptr, toHome);
  else toHome();
}
