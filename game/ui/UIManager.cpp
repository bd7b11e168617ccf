#include "game/ui/UIManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/FadeTransition.h"
#include "game/ui/HomePanel.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIBlocker.h"
#include "game/ui/WarningOverlay.h"

engine::Canvas* UIManager::GameCanvas() {
  if (!_canvas) _canvas = GetComponent<engine::Canvas>();
  return _canvas.Get();
}

engine::Vector2 UIManager::CanvasSize() {
  if (!_rectCanvas) {
    if (engine::Canvas* canvas = GameCanvas()) _rectCanvas = dynamic_cast<engine::RectTransform*>(&canvas->transform());
  }
  if (!_rectCanvas) return {};
  engine::Rect r = _rectCanvas->rect();
  return {r.width, r.height};
}

::HomePanel* UIManager::Home() { return Typed<::HomePanel>(_home); }
::TransitionPanel* UIManager::Transition() { return Typed<::TransitionPanel>(_transition); }
::FadeTransition* UIManager::FadeTransition() { return Typed<::FadeTransition>(_fadeTransition); }
::DoorPanel* UIManager::DoorPanel() { return Typed<::DoorPanel>(_doorPanel); }
::ClaimCoinCtrl* UIManager::CoinAnim() { return Typed<::ClaimCoinCtrl>(_coinAnim); }
::NotifyCtrl* UIManager::Notify() { return Typed<::NotifyCtrl>(_notify); }
::WarningOverlay* UIManager::WarningOverlay() { return Typed<::WarningOverlay>(_warningOverlay); }

void UIManager::BlockUI() {
  engine::Log::Info("Lock");
  Get<UIBlocker>()->Block();
}

void UIManager::UnBlock() {
  engine::Log::Info("Unlock");
  Get<UIBlocker>()->Unblock();
}

void UIManager::ShowTransition(std::function<void()> callOnSwap) { Transition()->Transition(std::move(callOnSwap), nullptr); }

void UIManager::ShowDoorPanel(std::function<void()> onOpen) { DoorPanel()->ShowDoor(std::move(onOpen)); }
