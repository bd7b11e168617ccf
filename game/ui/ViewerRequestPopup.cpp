/*
 * Copies a viewer's request into whichever widgets are assigned, then opens the popup with no
 * callback.
 */
#include "game/ui/ViewerRequestPopup.h"

#include <string>

void ViewerRequestPopup::Fields(engine::FieldVisitor& v) {
  // Visits the base popup's fields too; without this call they would be left out.
  Popup::Fields(v);
  v.Field("_rewardTxt", _rewardTxt);
  v.Field("_icon", _icon);
  v.Field("_botAvt", _botAvt);
  v.Field("_botName", _botName);
}

void ViewerRequestPopup::ShowPanel(const ViewerRequest* request) {
  if (request) {
    if (_icon) _icon->SetDecorItems(request->Items);
    if (_rewardTxt) _rewardTxt->SetText(std::to_string(request->Reward));
    if (_botAvt) _botAvt->SetSprite(request->BotAvt);
    if (_botName) _botName->SetText(request->BotName);
  }
  ShowPopup(nullptr);
}
