// FurnitureCtrl: a furniture location of a decoration room. Its object name is the piece's
// furniture id. It shows the chosen variant, the default look, or nothing; in edit mode a press
// opens the variant picker on the piece.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/FurnitureSO.h"

class FurnitureCtrl : public engine::Script {
  QUIMBEL_COMPONENT(FurnitureCtrl, engine::Script)
 public:
  static constexpr const char* APPEAR_STATE = "furniture-appear";
  static constexpr const char* SELECTING_STATE = "furniture-selecting";

  engine::Ref<engine::Image> m_ItemImg;
  FurnitureSO* m_FurnitureSo = nullptr;
  engine::Ref<engine::Button> m_Btn;
  engine::Ref<engine::Animator> m_Animator;
  bool m_IsLoaded = false;
  int m_UseIndex = -1;  // the variant shown; -1 for none

  void Fields(engine::FieldVisitor& v) override;

  engine::Image* ItemImg() const { return m_ItemImg.Get(); }
  FurnitureSO* So() const { return m_FurnitureSo; }
  const std::string& Id() const { return gameObject().name(); }
  int UseIndex() const { return m_UseIndex; }
  // The room the piece's record lives under: its asset's room, else empty.
  std::string RoomId() const { return m_FurnitureSo ? m_FurnitureSo->RoomId : std::string(); }

  // Placed: the item image is shown (a piece with a default look counts without a record).
  virtual bool IsUsed();
  virtual void OnPressBtn();
  // Shows the variant; out of range the default look, or nothing without one.
  virtual void ChangeUse(int useIndex, std::function<void()> onShowComplete, bool playFeedback);
  virtual void SetEditable(bool isEditable);  // plain locations take presses only while editable
  virtual void LoadRef();

 protected:
  void Awake() override;
  void LoadIfNeeded() {
    if (!m_IsLoaded) LoadRef();
  }
  // The profile's variant of this piece, read into m_UseIndex when none is shown.
  void ReadUseIndex();
  // The "furniture-selecting" state, then the picker on this location when it has a record.
  void OpenPicker();
  // The "furniture-appear" state, then a light pulse, the drop sound and the callback.
  void PlayAppear(std::function<void()> onShowComplete);
};
