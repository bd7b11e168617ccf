// SpecialPopup: announces a mode with one title, icon, accept and skip button per type. Every
// way of closing answers the caller exactly once: accept true, anything else false.
#pragma once

#include <functional>

#include "engine/core/OrderedMap.h"
#include "game/ui/Popup.h"
#include "game/ui/SpecialPopupType.h"

class SpecialPopup : public Popup {
  QUIMBEL_COMPONENT(SpecialPopup, Popup)

 public:
  engine::OrderedMap<SpecialPopupType, engine::Ref<engine::GameObject>> _titles;
  engine::OrderedMap<SpecialPopupType, engine::Ref<engine::GameObject>> _icons;
  engine::OrderedMap<SpecialPopupType, engine::Ref<engine::Button>> _acceptBtns;
  engine::OrderedMap<SpecialPopupType, engine::Ref<engine::Button>> _skipBtns;
  std::function<void(bool)> _result;
  SpecialPopupType _typePopup = SpecialPopupType::UnlockSpermarket;

  void Fields(engine::FieldVisitor& v) override;

  // Prepares the content for a type and keeps the answer handler; the caller opens the dialog.
  void ShowSpecialPopup(SpecialPopupType typePopup, std::function<void(bool)> result);
  void HidePopup(std::function<void()> callbackOnComplete) override;

 protected:
  void Awake() override;

 private:
  void Accept();
  void Answer(bool value);
};
