// ViewerRequestPopup: the viewer request of the current dish: the wanted items drawn on the
// dish, the coins offered, the viewer's avatar and name.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/DecorCtrl.h"
#include "game/core/ViewerRequest.h"
#include "game/ui/Popup.h"

class ViewerRequestPopup : public Popup {
  QUIMBEL_COMPONENT(ViewerRequestPopup, Popup)

 public:
  engine::Ref<engine::Text> _rewardTxt;
  engine::Ref<DecorCtrl> _icon;
  engine::Ref<engine::Image> _botAvt;
  engine::Ref<engine::Text> _botName;

  void Fields(engine::FieldVisitor& v) override;

  // Fills the request when given, then opens; without one it opens with its previous content.
  void ShowPanel(const ViewerRequest* request);
};
