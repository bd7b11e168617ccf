// UIManager: the registry of every screen and dialog under the UI root, and the only navigator
// between screens. No screen stack: each move names its source and target screens.
//
// The typed getters of screens owned by other subsystems are templates defaulted to their type,
// so that only the callers (which include the screen's header) need its definition.
#pragma once

#include <functional>
#include <map>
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

  engine::Canvas* GameCanvas();      // the canvas on the navigator's own object
  engine::Vector2 CanvasSize();      // width and height of the game canvas's rectangle

  // Typed getters: the first component of the type under the root, inactive ones included,
  // cached once found.
  ::HomePanel* Home();
  ::TransitionPanel* Transition();
  ::FadeTransition* FadeTransition();
  ::DoorPanel* DoorPanel();
  ::ClaimCoinCtrl* CoinAnim();
  ::NotifyCtrl* Notify();
  ::WarningOverlay* WarningOverlay();
  template <class T = ::TouchScreenCtrl> T* TouchScreen() { return Typed<T>(_touchScreen); }
  template <class T = ::PreCookingPanel> T* PreCooking() { return Typed<T>(_preCooking); }
  template <class T = ::MakeJellyPanel> T* MakeJelly() { return Typed<T>(_makeJelly); }
  template <class T = ::MakeGelatoPanel> T* MakeGelato() { return Typed<T>(_makeGelato); }
  template <class T = ::JellyDecorPanel> T* JellyDecor() { return Typed<T>(_jellyDecor); }
  template <class T = ::CompletedPanel> T* Completed() { return Typed<T>(_completed); }
  template <class T = ::GamePlayLivePanel> T* GamePlayLive() { return Typed<T>(_gamePlayLive); }
  template <class T = ::FinishedPanel> T* FinishedPanel() { return Typed<T>(_finishedPanel); }
  template <class T = ::LevelUpPanel> T* LevelUpPanel() { return Typed<T>(_levelUpPanel); }
  template <class T = ::AchievementPanel> T* Achievement() { return Typed<T>(_achievement); }
  template <class T = ::SupermarketPanel> T* Supermarket() { return Typed<T>(_supermarket); }
  template <class T = ::PayPanel> T* PayPanel() { return Typed<T>(_payPanel); }
  template <class T = ::SupermarketLivePanel> T* SupermarketLive() { return Typed<T>(_supermarketLive); }
  template <class T = ::EndLivePanel> T* EndLive() { return Typed<T>(_endLive); }
  template <class T = ::PartTimeJobPanel> T* PartTimeJob() { return Typed<T>(_partTimeJob); }
  template <class T = ::DecorPanel> T* Decor() { return Typed<T>(_decor); }
  template <class T = ::GachaPopup> T* GachaPopup() { return Typed<T>(_gachaPopup); }
  template <class T = ::DailyLoginPopup> T* DailyLogin() { return Typed<T>(_dailyLogin); }
  template <class T = ::XMasSupermarketPanel> T* XMasSupermarketPanel() { return Typed<T>(_xmasSupermarket); }
  template <class T = ::XMasGachaPanel> T* XMasGachaPanel() { return Typed<T>(_xmasGacha); }
  template <class T = ::NoelLoginPopup> T* NoelLoginPopup() { return Typed<T>(_noelLogin); }
  template <class T = ::SpecialPopup> T* SpecialPopup() { return Typed<T>(_specialPopup); }
  template <class T = ::AskPopup> T* AskPopup() { return Typed<T>(_askPopup); }
  template <class T = ::NotEnoughMoneyPopup> T* NotEnoughMoney() { return Typed<T>(_notEnoughMoney); }
  template <class T = ::ClaimRewardPopup> T* ClaimReward() { return Typed<T>(_claimReward); }
  template <class T = ::GiftPopup> T* GiftPopup() { return Typed<T>(_giftPopup); }
  template <class T = ::AchievementPopup> T* AchiePopup() { return Typed<T>(_achiePopup); }
  template <class T = ::ViewerRequestPopup> T* ViewerRequest() { return Typed<T>(_viewerRequest); }
  // The same dialog as ViewerRequest, through a cache of its own.
  template <class T = ::ViewerRequestPopup> T* MissionPopup() { return Typed<T>(_missionPopup); }
  template <class T = ::SettingProfilePopup> T* SettingProfile() { return Typed<T>(_settingProfile); }
  template <class T = ::RateUsPopup> T* RateUs() { return Typed<T>(_rateUs); }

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
  void ShowXMasEndLivePanel(engine::Texture2D* screenshotImage, engine::Vector2 position, int coin, int followers);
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
  template <class T>
  T* Typed(engine::Ref<engine::Component>& field);
  template <class T>
  T* Lookup();

  std::unordered_map<std::type_index, engine::Ref<engine::Component>> _elements;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::RectTransform> _rectCanvas;
  engine::Ref<engine::Component> _home, _transition, _fadeTransition, _doorPanel, _coinAnim, _notify,
      _warningOverlay, _touchScreen, _preCooking, _makeJelly, _makeGelato, _jellyDecor, _completed,
      _gamePlayLive, _finishedPanel, _levelUpPanel, _achievement, _supermarket, _payPanel,
      _supermarketLive, _endLive, _partTimeJob, _decor, _gachaPopup, _dailyLogin, _xmasSupermarket,
      _xmasGacha, _noelLogin, _specialPopup, _askPopup, _notEnoughMoney, _claimReward, _giftPopup,
      _achiePopup, _viewerRequest, _missionPopup, _settingProfile, _rateUs;
};

template <class T>
T* UIManager::Lookup() {
  return gameObject().GetComponentInChildren<T>(true);
}

template <class T>
T* UIManager::Typed(engine::Ref<engine::Component>& field) {
  if (engine::Component* cached = field.Get()) return dynamic_cast<T*>(cached);
  T* found = Lookup<T>();
  if (found) field = found;
  return found;
}

template <class T>
T* UIManager::Get() {
  auto it = _elements.find(std::type_index(typeid(T)));
  // A kept entry is returned as it is, even once its component has been destroyed (then null).
  if (it != _elements.end()) return dynamic_cast<T*>(it->second.Get());
  T* found = Lookup<T>();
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
