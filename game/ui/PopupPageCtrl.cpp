/*
 * Swaps the dialog's title and main button as PageSlider moves between pages; it calls HidePage on
 * the old page before ShowPage on the new one, so a button shared by both ends up visible.
 */
#include "game/ui/PopupPageCtrl.h"

#include "engine/core/GameObject.h"
#include "game/ui/Popup.h"
#include "game/ui/TitleSwitcher.h"

void PopupPageCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_TitleSwitcher", _TitleSwitcher);
  v.Field("_MainBtn", _MainBtn);
}

void PopupPageCtrl::Awake() {
  _Owner = GetComponentInParent<Popup>(true);
  _CanvasGroup = GetComponent<engine::CanvasGroup>();
}

void PopupPageCtrl::ShowPage() {
  if (_TitleSwitcher) _TitleSwitcher->TryActiveTitle(this);
  if (_MainBtn) _MainBtn->gameObject().SetActive(true);
}

void PopupPageCtrl::HidePage() {
  if (_MainBtn) _MainBtn->gameObject().SetActive(false);
}
