/*
 * Presents a combo with its name, item icons and two reduced prices, and passes the picked option
 * to the caller's callback. ShowPopup stores the combo and callback, starts the opening and fills
 * in all but the question, which WriteAsk adds from the stored combo at the end of the opening.
 * Choose forwards a tap until HidePopup drops the callback.
 */
#include "game/ui/BuyComboPopup.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "game/core/NameFormatter.h"

void BuyComboPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_leftOptionBtn", _leftOptionBtn);
  v.Field("_rightOptionBtn", _rightOptionBtn);
  v.Field("_itemIcons", _itemIcons);
  v.Field("_comboNameTxt", _comboNameTxt);
  v.Field("_askTxt", _askTxt);
}

void BuyComboPopup::Awake() {
  Popup::Awake();
  if (_leftOptionBtn) _leftOptionBtn->onClick.Add(this, [this] { Choose(LEFT_OPTION); });
  if (_rightOptionBtn) _rightOptionBtn->onClick.Add(this, [this] { Choose(RIGHT_OPTION); });
}

// Rounds per item, not on the total: two items at 15 with 0.1 off keep 90 hundredths, 13 each, so
// the sum is 26 and not 27. Null items add nothing.
int BuyComboPopup::GetSalePrice(const std::vector<SupermarketItemSO*>& items, double percentage) {
  // In hundredths, so that 10 less 10 % is 9 and not 8.99… cut to 8.
  const int64_t keep = 100 - std::llround(percentage * 100.0);
  int64_t sum = 0;
  for (const SupermarketItemSO* item : items)
    if (item) sum += item->Price * keep / 100;
  return static_cast<int>(sum);
}

void BuyComboPopup::ShowPopup(SupermarketItemListSO* combo, std::function<void(const std::string&)> onBuyClick) {
  if (!combo) {
    engine::Log::Error("BuyComboPopup: no combo to offer");
    return;
  }
  _combo = combo;
  _onBuyClick = std::move(onBuyClick);
  if (_askTxt) _askTxt->SetText("");  // until the opening has finished
  engine::Ref<BuyComboPopup> self(this);
  Popup::ShowPopup([self] {
    if (self) self->WriteAsk();
  });
  if (_comboNameTxt) _comboNameTxt->SetText(NameFormatter::FormatToName(combo->name()));
  // The left option takes 10 % off and the right 50 %: a single item at 100 shows 90 and 50.
  WritePrice(_leftOptionBtn.Get(), GetSalePrice(combo->Items, 0.1));
  WritePrice(_rightOptionBtn.Get(), GetSalePrice(combo->Items, 0.5));

  // Hides all icons first, so that a smaller combo leaves none over from a larger one.
  for (const auto& icon : _itemIcons)
    if (icon) icon->gameObject().SetActive(false);
  if (combo->Items.size() > _itemIcons.size())
    engine::Log::Warning("BuyComboPopup: combo '{}' has {} items and only {} icons", combo->name(), combo->Items.size(),
                         _itemIcons.size());
  for (size_t i = 0; i < combo->Items.size() && i < _itemIcons.size(); ++i) {
    engine::Image* icon = _itemIcons[i].Get();
    // A null item leaves its own icon hidden; later items keep their positions.
    if (!icon || !combo->Items[i]) continue;
    icon->gameObject().SetActive(true);
    icon->SetSprite(combo->Items[i]->GetIcon());
    // Must follow SetSprite, as the native size is that of the current sprite.
    icon->SetNativeSize();
  }
}

void BuyComboPopup::WriteAsk() {
  if (!_askTxt || !_combo) return;
  std::string text = engine::Localization::Localize("CB.HappyLunch");
  std::string name = "\n";
  name += NameFormatter::FormatToName(_combo->name());
  // Replaces the first {0} only, 3 being its length. The name starts with a line break and so
  // begins a new line; a text without the placeholder is shown as it is, without the name.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  _askTxt->SetText(text);
}

void BuyComboPopup::WritePrice(engine::Button* button, int price) {
  engine::Text* text = button ? button->GetComponentInChildren<engine::Text>(true) : nullptr;
  if (text) text->SetText(std::to_string(price));
}

void BuyComboPopup::Choose(const char* option) {
  // A copy: the handler may close the dialog, which drops the stored one.
  if (auto onBuyClick = _onBuyClick) onBuyClick(option);
}

void BuyComboPopup::HidePopup(std::function<void()> callbackOnComplete) {
  Popup::HidePopup(std::move(callbackOnComplete));
  _onBuyClick = nullptr;
}
