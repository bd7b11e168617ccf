// FurnitureDoorCtrl: a door location. The door is a skeletal graphic whose skins are named after
// the variant sprites; its one animation "animation" opens it and, played backwards, closes it.
// The lock overlay shows while the room is not full; a press leads to the room behind it, or
// home when none is.
#pragma once

#include <any>
#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/FurnitureCtrl.h"

class DoorBgCtrl;

class FurnitureDoorCtrl : public FurnitureCtrl {
  QUIMBEL_COMPONENT(FurnitureDoorCtrl, FurnitureCtrl)
 public:
  static constexpr const char* DOOR_ANIMATION = "animation";

  engine::Ref<engine::SkeletonGraphic> _skeleton;
  engine::Ref<engine::GameObject> _lockOverlay;  // may be absent
  FurnitureSO* _overToRoom = nullptr;            // its RoomId names the room behind; none leads home
  engine::Ref<DoorBgCtrl> _doorBg;
  engine::Ref<engine::RectTransform> _rectTransform;

  void Fields(engine::FieldVisitor& v) override;

  engine::RectTransform* RectTransform();  // its own rectangle, fetched on first use

  bool IsUsed() override;  // the skin is not the default look
  void OnPressBtn() override;
  void ChangeUse(int useIndex, std::function<void()> onShowComplete, bool playFeedback) override;
  void SetEditable(bool isEditable) override;  // doors always take presses
  void LoadRef() override;

  void OpenDoor(std::function<void()> callback);
  void CloseDoor(std::function<void()> callback);
  bool IsDoorOfRoom() const;  // the current room's own door
  void OverToRoom();
  void ChangeItem();
  void OnNewFurnitureShown(const std::any& payload);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshLock();
};
