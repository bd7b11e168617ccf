// BuyComboPopup: offers a supermarket combo at two sale prices and reports the option the
// player picks ("Left" or "Right"). It never closes itself on a choice; the caller does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MukbangItemSO.h"
#include "game/ui/Popup.h"

class BuyComboPopup : public Popup {
  QUIMBEL_COMPONENT(BuyComboPopup, Popup)

 public:
  static constexpr const char* LEFT_OPTION = "Left";
  static constexpr const char* RIGHT_OPTION = "Right";

  engine::Ref<engine::Button> _leftOptionBtn;  // its price text is in its children
  engine::Ref<engine::Button> _rightOptionBtn;
  std::vector<engine::Ref<engine::Image>> _itemIcons;  // one per combo item, in order
  engine::Ref<engine::Text> _comboNameTxt;
  engine::Ref<engine::Text> _askTxt;
  SupermarketItemListSO* _combo = nullptr;
  std::function<void(const std::string&)> _onBuyClick;

  void Fields(engine::FieldVisitor& v) override;

  // Opens the offer; the question is written once the opening has finished.
  void ShowPopup(SupermarketItemListSO* combo, std::function<void(const std::string&)> onBuyClick);
  using Popup::ShowPopup;
  // The base close; a choice made during the exit is not reported.
  void HidePopup(std::function<void()> callbackOnComplete) override;

  // The sum of each item's price less the percentage (0.1 is 10 %), each cut toward zero;
  // exact for percentages in whole hundredths.
  static int GetSalePrice(const std::vector<SupermarketItemSO*>& items, double percentage);

 protected:
  void Awake() override;

 private:
  void Choose(const char* option);
  void WriteAsk();
  static void WritePrice(engine::Button* button, int price);
};
