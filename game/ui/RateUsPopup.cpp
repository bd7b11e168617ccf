/*
 * Runs a star rating dialog. Each time it is enabled, the stars turn grey and a coroutine colours
 * them one by one, greys them again in reverse and then shows the hand. A tapped star sets
 * _rateStar, and RateUs later reads that to choose between the store link and the thank-you
 * message.
 */
#include "game/ui/RateUsPopup.h"

#include "engine/device/UrlOpener.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/UIManager.h"

void RateUsPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_rateUsBtn", _rateUsBtn);
  v.Field("_noBtn", _noBtn);
  v.Field("_stars", _stars);
  v.Field("_url", _url);
  v.Field("_delayShowStar", _delayShowStar);
  v.Field("_hand", _hand);
}

void RateUsPopup::Awake() {
  Popup::Awake();
  if (_url.empty()) _url = engine::UrlOpener::StoreUrl();  // the store page of the app's settings
  if (_rateUsBtn) _rateUsBtn->onClick.Add(this, [this] { RateUs(); });
  if (_noBtn) _noBtn->onClick.Add(this, [this] { HidePopup(nullptr); });
  for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
    engine::Button* button = _stars[i] ? _stars[i]->GetComponent<engine::Button>() : nullptr;
    // The index is captured by value, so each button keeps its own star number.
    if (button) button->onClick.Add(this, [this, i] { OnSelectStar(i); });
  }
}

// Out-of-range indices and empty slots are ignored, so callers need not check them.
void RateUsPopup::SetStar(int index, bool gray) {
  if (index >= 0 && index < static_cast<int>(_stars.size()) && _stars[index]) _stars[index]->SetState(gray);
}

void RateUsPopup::OnEnable() {
  for (int i = 0; i < static_cast<int>(_stars.size()); ++i) SetStar(i, true);
  StartCoroutine(Sweep(engine::Ref<RateUsPopup>(this)));
}

// Stops a sweep in progress, so that reopening does not leave two of them colouring the same
// stars.
void RateUsPopup::OnDisable() { StopAllCoroutines(); }

// Static with a Ref because the popup can be destroyed during a wait; self must be tested after
// each co_await before it is used. Five stars at 0.1 s take 2 * 5 * 0.1 = 1 s before the hand
// appears.
engine::Routine RateUsPopup::Sweep(engine::Ref<RateUsPopup> self) {
  int count = static_cast<int>(self->_stars.size());
  for (int i = 0; i < count; ++i) {
    self->SetStar(i, false);
    co_await engine::WaitForSeconds{self->_delayShowStar};
    if (!self) co_return;
  }
  for (int i = count - 1; i >= 0; --i) {
    self->SetStar(i, true);
    co_await engine::WaitForSeconds{self->_delayShowStar};
    if (!self) co_return;
  }
  if (self->_hand) self->_hand->SetActive(true);
}

void RateUsPopup::OnSelectStar(int index) {
  if (_hand) _hand->SetActive(false);
  _rateStar = index + 1;
  // Colours the stars up to and including the tapped one: index 2 leaves 0 to 2 coloured, greys
  // the rest and gives a rating of 3.
  for (int i = 0; i < static_cast<int>(_stars.size()); ++i) SetStar(i, i > index);
}

void RateUsPopup::RateUs() {
  if (_rateStar > 3) {
    engine::UrlOpener::Open(_url);
    engine::Preferences::SetInt(RATE_US_KEY, 0);
    engine::Preferences::Save();
    return;
  }
  // Closes by way of the No button's click, so its other listeners run as well. A rating of 0,
  // with no star tapped, also ends up here.
  if (_noBtn) _noBtn->onClick.Invoke();
  UIManager* ui = UIManager::Instance();
  if (NotifyCtrl* toast = ui ? ui->Notify() : nullptr) toast->Show(engine::Localization::Localize("S.sp"));
}
