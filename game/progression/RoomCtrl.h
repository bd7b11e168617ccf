// RoomCtrl: a decoration room template; the screen copies it on entry and names the copy after
// it (the room id). It holds the room's furniture and door locations inside its own horizontal
// scroll view, runs the entry and leave walks of the character through a door, and focuses the
// view on a location. Its pieces are the locations whose asset belongs to this room, cheapest
// first; the room is full when every piece is placed.
#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progression/FurnitureCtrl.h"
#include "game/progression/FurnitureDoorCtrl.h"

class DecorRoomModePanel;

class RoomCtrl : public engine::Script {
  QUIMBEL_COMPONENT(RoomCtrl, engine::Script)
 public:
  static constexpr const char* PET_HOUSE_ID = "pethouse";

  engine::Ref<FurnitureDoorCtrl> m_RoomDoor;
  engine::Ref<FurnitureDoorCtrl> m_NextRoomDoor;  // may be absent
  std::vector<engine::Ref<FurnitureCtrl>> m_FurnitureLocations;
  float m_TimeMoveFocus = 0.5f;
  engine::Ease m_Ease = engine::Ease::OutBack;
  engine::Ref<engine::SkeletonGraphic> m_Pet;  // may be absent
  float m_FromScale = 0.64f;
  float m_ToScale = 0.9f;
  float m_TimeMove = 0.7f;
  engine::Ease m_EnterEase = engine::Ease::OutQuad;
  engine::Ease m_LeaveEase = engine::Ease::InQuad;
  engine::Ref<engine::ScrollRect> m_ScrollRect;

  void Fields(engine::FieldVisitor& v) override;

  const std::string& RoomId() const { return gameObject().name(); }
  FurnitureDoorCtrl* RoomDoor() const { return m_RoomDoor.Get(); }
  FurnitureDoorCtrl* NextRoom() const { return m_NextRoomDoor.Get(); }
  const std::vector<engine::Ref<FurnitureCtrl>>& FurnitureList() const { return m_FurnitureLocations; }
  engine::ScrollRect* ScrollRect() const { return m_ScrollRect.Get(); }

  // Stores the first-visit "bg" record, places the character at the arrival door, shows every
  // location at the end of the frame and walks the character in; touches are blocked meanwhile.
  void Setup(const std::string& viaDoorId, std::function<void()> complete);
  void EnterRoom(FurnitureDoorCtrl* viaDoor, std::function<void()> onComplete);
  void LeaveRoom(FurnitureDoorCtrl* viaDoor, std::function<void()> onComplete);  // null: the room's door
  void FocusTo(engine::RectTransform* target, std::function<void()> onFocused, bool immediate);
  void SetFurniture(const std::string& furnitureId, int index, bool playFeedback);
  void SetEditable(bool isEditable);
  bool IsFullProcess() const;
  // The first unplaced piece in price order, its 1-based position among the pieces and their
  // count; a null piece when the room is full.
  std::tuple<FurnitureCtrl*, int, int> GetNextItemProcess() const;
  std::vector<FurnitureCtrl*> GetFurnitureInRoom() const;
  FurnitureCtrl* GetFurnitureLocation(const std::string& furnitureId) const;
  // The arrival door: the next-room door when the id names it, else the room's own door.
  FurnitureDoorCtrl* GetDoor(const std::string& doorId) const;
  bool HasPetHouse() const;

  virtual void OnFurnitureShown() {}

 protected:
  void Awake() override;

 private:
  DecorRoomModePanel* Panel() const;
  void RefreshPet();
  void ShowAllFurniture();
  static engine::Routine ShowAtEndOfFrame(RoomCtrl* self);
  void ExitThroughDoor(FurnitureDoorCtrl* door, std::function<void()> onComplete);
};
