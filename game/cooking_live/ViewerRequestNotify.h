// ViewerRequestNotify: the card of a viewer's request: the wanted dish, the reward, the viewer.
// On the live stream Check pays a met request at once, then pops the card up and flies the
// coins to the coin display.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cooking_live/DecorCtrl.h"
#include "game/cooking_live/FireworkCtrl.h"
#include "game/core/ViewerRequest.h"
#include "game/ui/CoinBarCtrl.h"

class ViewerRequestNotify : public engine::Script {
  QUIMBEL_COMPONENT(ViewerRequestNotify, engine::Script)
 public:
  static constexpr float kShownSeconds = 1.0f;

  engine::Ref<engine::Text> _rewardTxt;
  engine::Ref<DecorCtrl> _icon;
  engine::Ref<engine::Image> _botAvt;
  engine::Ref<engine::Text> _botName;
  engine::Ref<CoinBarCtrl> _coinBarCtrl;
  engine::Ref<FireworkCtrl> _fireworkCtrl;  // the card does not use it
  float _delayToShow = 0.5f;

  void Fields(engine::FieldVisitor& v) override;

  void SetRequest(const ViewerRequest& request);
  // Pays and announces the pending request when the dish meets it; true when it did.
  bool Check(const std::vector<DecorItemSO*>& decorItems);

 private:
  void ShowCard();
  void FlyCoins(int reward);
};
