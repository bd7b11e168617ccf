// SpecialLevelPopup: offers the pre-cooking screen a special level of another cooking mode.
// Accept answers true, skip and every other close answer false, each at most once per opening.
#pragma once

#include <functional>

#include "engine/core/OrderedMap.h"
#include "game/core/GamePlayMode.h"
#include "game/ui/Popup.h"

class SpecialLevelPopup : public Popup {
  QUIMBEL_COMPONENT(SpecialLevelPopup, Popup)

 public:
  engine::OrderedMap<GamePlayMode, engine::Ref<engine::GameObject>> _icons;
  engine::OrderedMap<GamePlayMode, engine::Ref<engine::GameObject>> _descriptions;
  engine::Ref<engine::Button> _acceptBtn;
  engine::Ref<engine::Button> _skipBtn;
  std::function<void(bool)> _result;

  void Fields(engine::FieldVisitor& v) override;

  void ShowPopup(GamePlayMode gameMode, std::function<void(bool)> result);
  using Popup::ShowPopup;
  void HidePopup(std::function<void()> callbackOnComplete) override;

 protected:
  void Awake() override;

 private:
  void CloseWith(bool answer);
  bool answered_ = false;
};
