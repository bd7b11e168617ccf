// SupermarketLivePanel: the supermarket live stream. The bought products are laid out on the
// table, largest first; the character eats them one by one. Each eaten product is charged its
// price and paid back with its bonus at once. After the last one the stream grants experience
// and, _delayToNext seconds later, opens the end screen with the followers of the player's
// supermarket level.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/CharacterCtrl.h"
#include "game/cooking_live/VirtualCommentCtrl.h"
#include "game/cooking_live/VirtualViewerCtrl.h"
#include "game/core/GameRewardDataSO.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/SupermarketItemMukbang.h"
#include "game/ui/AlphaTweenAnim.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/IPanel.h"
#include "game/ui/UIAnim.h"
#include "game/ui/UIAnimCtrl.h"

class SupermarketLivePanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(SupermarketLivePanel, engine::Script)
 public:
  static constexpr const char* kLiveKey = "Su.live";
  static constexpr const char* kLiveFormat = "<color=#e10000>(1)</color>:<color=#3f2202>(2)</color>";
  static constexpr float kRecordDelay = 0.5f;

  engine::Ref<VirtualCommentCtrl> _virtualCommentCtrl;
  engine::Sprite* _chatFrame = nullptr;
  engine::Ref<engine::InputField> _inputField;
  engine::Ref<engine::Button> _phoneBtn;
  float _delayToNext = 3.0f;
  engine::Ref<engine::ParticleSystem> _flash;
  std::vector<engine::Ref<SupermarketItemMukbang>> _itemMukbangs;
  engine::Ref<AlphaTweenAnim> _alphaTweenAnim;
  engine::Ref<UIAnim> _top;
  engine::Ref<engine::Text> _viewerTxt;           // not read
  engine::Ref<VirtualViewerCtrl> _virtualViewer;  // not read
  engine::Ref<engine::Text> _liveTxt;
  engine::Ref<CharacterCtrl> _character;
  engine::Ref<engine::Transform> _showCoinPos;
  engine::Ref<CoinBarCtrl> _coinBarCtrl;

  void Fields(engine::FieldVisitor& v) override;

  CharacterCtrl* Character() const { return _character.Get(); }
  const std::vector<SupermarketItemSO*>& ConsumeItems() const { return _consumeItems; }
  const std::vector<SupermarketItemSO*>& Items() const { return _items; }
  const std::shared_ptr<engine::Texture2D>& ScreenshotTexture() const { return _screenshot; }
  int CountItem() const { return _countItem; }

  void ShowIntro(std::function<void()> onCompleted) override;
  void ShowOuttro(std::function<void()> onCompleted) override;
  void ShowPanel(const std::vector<SupermarketItemSO*>& items);
  virtual void OnDone(ItemMukbang* item);

  // The products by icon area, largest first; equal areas keep their order.
  static std::vector<SupermarketItemSO*> SortByIconArea(const std::vector<SupermarketItemSO*>& items);
  // Coins paid out for eating a product: the fixed lucky-dessert reward for lucky-dessert,
  // pine-tree and blind-box products, else its price plus its bonus percent, truncated.
  static int Payout(const SupermarketItemSO& item, const GameRewardDataSO* reward);
  // Its price plus its bonus percent of the price, in single precision, truncated.
  static int BonusPayout(const SupermarketItemSO& item);
  // The live label: the localized "Su.live" split at ':' into its two colours.
  static std::string LiveText(const std::string& localized);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  // The product of an eaten view; none (logged) when the view holds none.
  SupermarketItemSO* EatenProduct(ItemMukbang* item) const;
  // Coins flown from showCoinPos to the coin bar, which counts them in at the first landing.
  void FlyCoins(int coins);
  // Followers won: a draw in the range of the supermarket level (the last range beyond the table).
  static int DrawFollowers();
  // Runs `next` after _delayToNext seconds unless the screen is left first.
  void AfterDelayToNext(std::function<void()> next);

  std::vector<SupermarketItemSO*> _items;
  std::vector<SupermarketItemSO*> _consumeItems;
  int _countItem = 0;

 private:
  static engine::Routine RecordFrame(SupermarketLivePanel* self);
  void OnPhoto();
  void OnChat(const std::string& text);
  void RefreshLiveText();
  void Finish();

  std::shared_ptr<engine::Texture2D> _screenshot;
  std::unique_ptr<UIAnimCtrl> _animCtrl;
};
