/*
 * Connects the pull button to the forced draw and keeps the prize box at its start height. A pull
 * must pass the basket check and then the draw state's suitability check before a video is
 * requested; the state changes only in the video's callback.
 */
#include "game/supermarket_seafood/BlindboxStateMachine.h"

#include "engine/core/GameObject.h"
#include "engine/io/Localization.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/UIManager.h"

void BlindboxStateMachine::Fields(engine::FieldVisitor& v) {
  BaseStateMachine::Fields(v);
  v.Field("Idle", Idle);
  v.Field("Act", Act);
  v.Field("Gacha", Gacha);
  v.Field("Open", Open);
  v.Field("CatcherBtn", CatcherBtn);
  v.Field("Model", Model);
  v.Field("Blindbox", Blindbox);
  v.Field("StartPosY", StartPosY);
}

void BlindboxStateMachine::Awake() {
  if (CatcherBtn) CatcherBtn->onClick.Add(this, [this] { OnPull(); });
  ResetBlindboxPos();
}

void BlindboxStateMachine::Update() { BaseStateMachine::Update(); }

// Changes only the local y, so the box keeps the x and z it was laid out with.
void BlindboxStateMachine::ResetBlindboxPos() {
  if (!Blindbox) return;
  engine::Transform& t = Blindbox->transform();
  const engine::Vector3 p = t.localPosition();
  t.SetLocalPosition({p.x, StartPosY, p.z});
}

void BlindboxStateMachine::OnPull() {
  UIManager* ui = UIManager::Instance();
  SupermarketPanel* shop = ui ? ui->Supermarket() : nullptr;
  if (shop && shop->Basket() && shop->Basket()->IsFull()) {
    if (NotifyCtrl* toast = ui->Notify()) toast->Show(engine::Localization::Localize(SupermarketPanel::CartFullKey));
    return;
  }
  // Checked before the video, so the player is not shown one while a draw is already running. With
  // no ads manager the pull does nothing.
  IState* gacha = GetState(Gacha);
  if (!gacha || !gacha->IsSuitable()) return;
  engine::Ref<BlindboxStateMachine> self(this);
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowVideo(
        [self] {
          if (self) self->ChangeState(self->Gacha);
        },
        VideoPlacement);
}
