// DecorRoomModePanel: the decoration room screen. It copies the room templates on entry, buys
// the current room's pieces one at a time (cheapest first) through the decorate button, stores
// the variants chosen in the picker, switches the HUD between the normal view with the walking
// character and the edit mode, and goes back home with its analytics and interstitial.
// Placements are "[room][furniture][index]" records in the profile.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/progression/DecorRoomCharacterCtrl.h"
#include "game/progression/RoomCtrl.h"
#include "game/ui/AnimatedPanel.h"
#include "game/ui/UIAnim.h"
#include "game/ui/UIAnimCtrl.h"

class DecorRoomModePanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(DecorRoomModePanel, AnimatedPanel)
 public:
  enum class HUDRoomMode { HUD = 0, HUDEdit = 1, HideAll = 2 };

  std::vector<engine::Ref<RoomCtrl>> _rooms;  // templates; the first is entered on opening
  engine::Ref<engine::Button> _decorateBtn;
  engine::Ref<engine::Button> _backBtn;
  engine::Ref<engine::Button> _editBtn;
  engine::Ref<engine::Button> _confirmEditBtn;
  std::vector<engine::Ref<UIAnim>> _uiAnims;
  engine::Ref<DecorRoomMode::DecorRoomCharacterCtrl> _character;
  engine::Ref<engine::Transform> _leftPoint;
  engine::Ref<engine::Transform> _rightPoint;  // where the character stands
  HUDRoomMode _currentMode = HUDRoomMode::HideAll;
  engine::Ref<RoomCtrl> _currentRoom;
  float _timeplay = 0.0f;

  static int& BOUGHT_COUNT();  // pieces bought since the screen was last opened

  void Fields(engine::FieldVisitor& v) override;

  HUDRoomMode CurrentMode() const { return _currentMode; }
  engine::Transform* LeftPoint() const { return _leftPoint.Get(); }
  engine::Transform* RightPoint() const { return _rightPoint.Get(); }
  DecorRoomMode::DecorRoomCharacterCtrl* Character() const { return _character.Get(); }
  RoomCtrl* CurrentRoom() const { return _currentRoom.Get(); }

  void ToRoom(const std::string& roomId, const std::string& viaDoorId);
  // Nothing (no callback) when the mode is already current.
  void ChangeMode(HUDRoomMode mode, std::function<void()> onComplete, bool playAnim);
  void BackHome();
  void Refresh();  // the decorate button shows exactly while the room is not full
  void SetActiveUI(bool active);
  // The picker's choice: stored under the piece's own room.
  void OnSelectedItem(const std::string& id, int index);
  bool IsDoorOfRoom(const FurnitureCtrl* door) const;
  // The 1-based position of the piece's first location over every template; the number of
  // locations when none shows it.
  int GetIndex(const FurnitureSO* so) const;

  // The interstitial on leaving, by the remote value: 2 only after a purchase, 1 always, else
  // none (empty).
  static std::string QuitInterPlacement(int remoteValue, int boughtCount);

  void OnPressDecorate();
  void OnPressEdit();
  void OnPressConfirmEdit();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  UIAnimCtrl& HudAnim();
  void OnFurnitureBought(FurnitureCtrl* piece);
  void SetUiAnimsActive(bool active);
  void RefreshDecorateBtn();

  std::unique_ptr<UIAnimCtrl> _uiAnimCtrl;
};

QUIMBEL_ENUM_NAMES(DecorRoomModePanel::HUDRoomMode, {DecorRoomModePanel::HUDRoomMode::HUD, "HUD"},
                   {DecorRoomModePanel::HUDRoomMode::HUDEdit, "HUDEdit"},
                   {DecorRoomModePanel::HUDRoomMode::HideAll, "HideAll"})
