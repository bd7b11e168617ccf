#include "game/events/EasterEventPopup.h"

#include "game/core/HolidayEventManager.h"
#include "game/events/EasterEventCtrl.h"

void EasterEventPopup::HidePopup(std::function<void()> callbackOnComplete) {
  if (HolidayEventManager* manager = HolidayEventManager::Instance())
    if (auto* easter = manager->GetEvent<EasterEventCtrl>()) easter->SetShowPopupEvent(true);
  Popup::HidePopup(std::move(callbackOnComplete));
}
