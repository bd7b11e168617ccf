// PayMachineCtrl: the self-checkout machine: its three screens, the product views to scan, the
// bill lines and the total. Every opening resets it; SetItems lays the products out.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/BillItemCtrl.h"
#include "game/supermarket_seafood/PayScreen.h"
#include "game/supermarket_seafood/ScanItem.h"
#include "game/ui/ImageState.h"
#include "game/ui/TransformTweenAnim.h"

class PayMachineCtrl : public engine::Script {
  QUIMBEL_COMPONENT(PayMachineCtrl, engine::Script)
 public:
  static constexpr float kHandDelay = 0.4f;

  engine::Ref<ImageState> _scan;
  engine::Ref<engine::Image> _scanEffect;
  engine::Ref<engine::Button> _doneBtn;
  engine::Ref<engine::GameObject> _handObj;
  engine::Ref<engine::Text> _totalTxt;
  engine::AudioClip* _doneSound = nullptr;
  engine::Ref<TransformTweenAnim> _direct;
  std::vector<engine::Ref<BillItemCtrl>> _billItems;
  std::vector<engine::Ref<ScanItem>> _scanItems;
  engine::OrderedMap<PayScreen, engine::Ref<engine::GameObject>> _screens;

  void Fields(engine::FieldVisitor& v) override;

  ImageState* Scan() const { return _scan.Get(); }
  engine::Image* ScanEffect() const { return _scanEffect.Get(); }
  engine::Button* DoneBtn() const { return _doneBtn.Get(); }
  TransformTweenAnim* Direct() const { return _direct.Get(); }
  const std::vector<SupermarketItemSO*>& Items() const { return _items; }
  const std::vector<engine::Ref<ScanItem>>& ScanItems() const { return _scanItems; }
  const std::vector<engine::Ref<BillItemCtrl>>& BillItems() const { return _billItems; }
  int RemainingItemsToScan() const { return _remainingItemsToScan; }

  PayScreen CurScreen() const { return _curScreen; }
  // Shows that screen only; the Thank screen plays the done sound.
  void SetCurScreen(PayScreen screen);
  // Nothing for an empty list; else one scan view per product and the hand hint shortly after.
  void SetItems(const std::vector<SupermarketItemSO*>& items);
  // One product scanned: counted, put on its bill line, and the total rewritten.
  void PrintItem(SupermarketItemSO* item);
  bool IsScanAll() const { return _remainingItemsToScan <= 0; }
  // The line a product goes on: the combo line, or the line of the same product, or the first
  // unused line; null when every line is taken.
  BillItemCtrl* FindBillItem(const SupermarketItemSO& item) const;
  int TotalPrice() const;  // the lines' prices summed

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<SupermarketItemSO*> _items;
  PayScreen _curScreen = PayScreen::Scan;
  int _remainingItemsToScan = 0;
};
