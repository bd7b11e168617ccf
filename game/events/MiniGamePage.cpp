/*
 * Binds the page's play button to a press that empties the home popup queue and opens the Easter
 * panel, handing that last step to the owner's HidePopup as its callback.
 */
#include "game/events/MiniGamePage.h"

#include "game/ui/HomePopupCtrl.h"
#include "game/ui/Popup.h"
#include "game/ui/UIManager.h"

void MiniGamePage::Fields(engine::FieldVisitor& v) {
  PopupPageCtrl::Fields(v);
  v.Field("_playBtn", _playBtn);
}

void MiniGamePage::Awake() {
  PopupPageCtrl::Awake();
  engine::BindClick(_playBtn, this, &MiniGamePage::OnPressPlayBtn);
}

void MiniGamePage::OnPressPlayBtn() {
  UIManager* ui = UIManager::Instance();
  if (HomePopupCtrl* queue = ui ? ui->Get<HomePopupCtrl>() : nullptr) queue->ClearQueue();
  auto open = [] {
    if (UIManager* manager = UIManager::Instance()) manager->ShowEasterEventPanel();
  };
  // Without an owner there is nothing to hide, so the panel opens at once.
  if (_Owner) {
    _Owner->HidePopup(open);
  } else {
    open();
  }
}
