// UIManager: the registry of every screen and dialog under the UI root, and the only navigator
// between screens. No screen stack: each move names its source and target screens.
//
// The typed getters read one registry of the components under the root, filled from the scene
// at first use. Those of screens owned by other subsystems are templates defaulted to their
// type, so that only the callers (which include the screen's header) need its definition.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GamePlayMode.h"
#include "game/core/SingletonDontDestroy.h"

namespace engine {
class Texture2D;
}
class HomePanel;
class TransitionPanel;
class FadeTransition;
class DoorPanel;
class ClaimCoinCtrl;
class NotifyCtrl;
class WarningOverlay;
class TouchScreenCtrl;
class PreCookingPanel;
class MakeJellyPanel;
class MakeGelatoPanel;
class JellyDecorPanel;
class CompletedPanel;
class GamePlayLivePanel;
class FinishedPanel;
class LevelUpPanel;
class AchievementPanel;
class SupermarketPanel;
class PayPanel;
class SupermarketLivePanel;
class EndLivePanel;
class PartTimeJobPanel;
class DecorPanel;
class GachaPopup;
class DailyLoginPopup;
class XMasSupermarketPanel;
class XMasGachaPanel;
class NoelLoginPopup;
class SpecialPopup;
class AskPopup;
class NotEnoughMoneyPopup;
class ClaimRewardPopup;
class GiftPopup;
class AchievementPopup;
class ViewerRequestPopup;
class SettingProfilePopup;
class RateUsPopup;
class MukbangItemSO;
class DecorItemSO;
class FishSO;
class ToppingSO;
class SupermarketItemSO;
enum class JellyStep;

class UIManager : public SingletonDontDestroy<UIManager> {
  QUIMBEL_COMPONENT(UIManager, engine::Script)
 public:
  // The generic lookup: cached by type; a missing type warns and is searched again next time.
  template <class T>
  T* Get();
  template <class T>
  bool TryGet(T*& componet);

  engine::Canvas* GameCanvas();  // the canvas on the navigator's own object
  engine::Vector2 CanvasSize();  // width and height of the game canvas's rectangle

  // Typed getters: the first component of the type under the root, inactive ones included,
  // read from the registry.
  ::HomePanel* Home();
  ::TransitionPanel* Transition();
  ::FadeTransition* FadeTransition();
  ::DoorPanel* DoorPanel();
  ::ClaimCoinCtrl* CoinAnim();
  ::NotifyCtrl* Notify();
  ::WarningOverlay* WarningOverlay();
  template <class T = ::TouchScreenCtrl>
  T* TouchScreen() {
    return Find<T>();
  }
  template <class T = ::PreCookingPanel>
  T* PreCooking() {
    return Find<T>();
  }
  template <class T = ::MakeJellyPanel>
  T* MakeJelly() {
    return Find<T>();
  }
  template <class T = ::MakeGelatoPanel>
  T* MakeGelato() {
    return Find<T>();
  }
  template <class T = ::JellyDecorPanel>
  T* JellyDecor() {
    return Find<T>();
  }
  template <class T = ::CompletedPanel>
  T* Completed() {
    return Find<T>();
  }
  template <class T = ::GamePlayLivePanel>
  T* GamePlayLive() {
    return Find<T>();
  }
  template <class T = ::FinishedPanel>
  T* FinishedPanel() {
    return Find<T>();
  }
  template <class T = ::LevelUpPanel>
  T* LevelUpPanel() {
    return Find<T>();
  }
  template <class T = ::AchievementPanel>
  T* Achievement() {
    return Find<T>();
  }
  template <class T = ::SupermarketPanel>
  T* Supermarket() {
    return Find<T>();
  }
  template <class T = ::PayPanel>
  T* PayPanel() {
    return Find<T>();
  }
  template <class T = ::SupermarketLivePanel>
  T* SupermarketLive() {
    return Find<T>();
  }
  template <class T = ::EndLivePanel>
  T* EndLive() {
    return Find<T>();
  }
  template <class T = ::PartTimeJobPanel>
  T* PartTimeJob() {
    return Find<T>();
  }
  template <class T = ::DecorPanel>
  T* Decor() {
    return Find<T>();
  }
  template <class T = ::GachaPopup>
  T* GachaPopup() {
    return Find<T>();
  }
  template <class T = ::DailyLoginPopup>
  T* DailyLogin() {
    return Find<T>();
  }
  template <class T = ::XMasSupermarketPanel>
  T* XMasSupermarketPanel() {
    return Find<T>();
  }
  template <class T = ::XMasGachaPanel>
  T* XMasGachaPanel() {
    return Find<T>();
  }
  template <class T = ::NoelLoginPopup>
  T* NoelLoginPopup() {
    return Find<T>();
  }
  template <class T = ::SpecialPopup>
  T* SpecialPopup() {
    return Find<T>();
  }
  template <class T = ::AskPopup>
  T* AskPopup() {
    return Find<T>();
  }
  template <class T = ::NotEnoughMoneyPopup>
  T* NotEnoughMoney() {
    return Find<T>();
  }
  template <class T = ::ClaimRewardPopup>
  T* ClaimReward() {
    return Find<T>();
  }
  template <class T = ::GiftPopup>
  T* GiftPopup() {
    return Find<T>();
  }
  template <class T = ::AchievementPopup>
  T* AchiePopup() {
    return Find<T>();
  }
  template <class T = ::ViewerRequestPopup>
  T* ViewerRequest() {
    return Find<T>();
  }
  // The same dialog as ViewerRequest, through a cache of its own.
  template <class T = ::ViewerRequestPopup>
  T* MissionPopup() {
    return Find<T>();
  }
  template <class T = ::SettingProfilePopup>
  T* SettingProfile() {
    return Find<T>();
  }
  template <class T = ::RateUsPopup>
  T* RateUs() {
    return Find<T>();
  }

  // The full-screen touch blocker; not counted: one UnBlock ends any number of BlockUI.
  void BlockUI();
  void UnBlock();
  // The full-screen transition; callOnSwap runs when its overlay is opaque.
  void ShowTransition(std::function<void()> callOnSwap);
  // Closes the doors; onOpen runs when the player taps them.
  void ShowDoorPanel(std::function<void()> onOpen);

  // Navigation between screens; each returns before its transition ends.
  void ShowPreCookingPanel();
  void ShowMakeJellyPanel();
  void ShowMakeGelatoPanel();
  void ShowMakeHamburgerPanel();
  void ShowJellyDecorPanel(const std::map<JellyStep, std::string>& jellySteps);
  void ShowCompletedPanel(engine::GameObject* item, GamePlayMode mode);
  void ShowGamePlayLivePanel(GamePlayMode mode);
  void ShowFinishPanel(MukbangItemSO* item, const std::vector<DecorItemSO*>& decorItems, int coin);
  void ShowSeafoodFinishPanel(FishSO* fishSO, ToppingSO* toppingSO, int coin);
  void ShowHomePanel();
  void ShowSupermarketPanel();
  void ShowPayPanel(const std::vector<SupermarketItemSO*>& items);
  void ShowSupermarketLivePanel(const std::vector<SupermarketItemSO*>& items);
  void ShowSupermarketEndLivePanel(const std::vector<SupermarketItemSO*>& items, int coin, int followers);
  void SupermarketToHome();
  void ShowXMasPayPanel(const std::vector<SupermarketItemSO*>& items);
  void ShowXMasLivePanel(const std::vector<SupermarketItemSO*>& items);
  void ShowXMasEndLivePanel(std::shared_ptr<engine::Texture2D> photo, engine::Vector2 position, int coin,
                            int followers);
  void ShowXMasGachaPanel();
  void BackHome();
  void XMasSupermarketToHome();
  void ShowPartimeJobPanel();
  void PartimeJobToHome(int coin);
  void ShowSeafoodPanel();
  void SeafoodToHome();
  void ShowDecorPanel(const std::string& directToType = "");  // empty: no decor kind
  void ShowEasterEventPanel();
  void ShowHatchingPanel();
  void ShowDailyMissionPopup();
  void ShowAskRemovePopup(const std::vector<SupermarketItemSO*>& items, std::function<void(bool)> resultCallback);

 private:
  // How a deferred move reaches its steps: at the full-screen transition's swap, at the fade's
  // swap, or when the player taps the door. Direct moves run their steps in place.
  enum class Way { Transition, Fade, Door };
  using Steps = std::function<void(UIManager&)>;
  // Runs a move's steps by its way, while this navigator lives.
  void Move(Way way, Steps steps);
  // A deferred callback: runs the steps on this navigator while it lives, else nothing.
  std::function<void()> Later(Steps steps);

  // The registry: the first component of each type (and of each registered base type) under the
  // root, in hierarchy pre-order, inactive ones included.
  void FillRegistry();
  template <class T>
  T* Find();

  std::unordered_map<std::type_index, engine::Ref<engine::Component>> _elements;  // Get's own cache
  std::unordered_map<std::type_index, engine::Ref<engine::Component>> _screens;
  bool _screensFilled = false;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::RectTransform> _rectCanvas;
};

template <class T>
T* UIManager::Find() {
  if (!_screensFilled) FillRegistry();
  const std::type_index key(typeid(T));
  auto it = _screens.find(key);
  if (it != _screens.end()) {
    if (auto* live = dynamic_cast<T*>(it->second.Get())) return live;
  }
  // Added after the fill, or gone since: search the scene again.
  T* found = gameObject().GetComponentInChildren<T>(true);
  if (found) _screens[key] = engine::Ref<engine::Component>(found);
  return found;
}

template <class T>
T* UIManager::Get() {
  auto it = _elements.find(std::type_index(typeid(T)));
  // A kept entry is returned as it is, even once its component has been destroyed (then null).
  if (it != _elements.end()) return dynamic_cast<T*>(it->second.Get());
  T* found = Find<T>();
  if (!found) {
    engine::Log::Warning("UIManager: Component {0} not found in children.", engine::TypeName<T>());
    return nullptr;
  }
  _elements.emplace(std::type_index(typeid(T)), engine::Ref<engine::Component>(found));
  return found;
}

template <class T>
bool UIManager::TryGet(T*& componet) {
  componet = Get<T>();
  return componet != nullptr;
}
