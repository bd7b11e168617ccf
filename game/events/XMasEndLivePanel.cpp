/*
 * Fills the end screen while keeping shared ownership of the photo for as long as the card needs
 * it. The shared_ptr overload stores the photo, then calls the raw-pointer override, which runs
 * the base fill and passes the stored photo to the card.
 */
#include "game/events/XMasEndLivePanel.h"

#include "engine/core/GameObject.h"
#include "game/ui/UIManager.h"

namespace {
void ToGacha() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowXMasGachaPanel();
}
}  // namespace

void XMasEndLivePanel::OnEnable() {
  if (_screenshoot) _screenshoot->gameObject().SetActive(false);
  LogRunEnd("noel-supermarket");
}

void XMasEndLivePanel::ShowPanel(std::shared_ptr<engine::Texture2D> photo, engine::Vector2 position, int coin,
                                 int viewer) {
  photo_ = std::move(photo);
  ShowPanel(photo_.get(), position, coin, viewer);
}

void XMasEndLivePanel::ShowPanel(engine::Texture2D* texture, engine::Vector2 position, int coin, int viewer) {
  // A raw call with a different texture drops the stored photo, so the card is not given one from
  // an earlier stream. Coming from the other overload the pointers match and the photo stays.
  if (photo_.get() != texture) photo_.reset();
  EndLivePanel::ShowPanel(texture, position, coin, viewer);
  if (_screenshoot && _screenshotArea) _screenshoot->SetInfo(photo_, *_screenshotArea);
}

EndLivePanel::PayOutNames XMasEndLivePanel::PayOut() const {
  return {.rewardFor = kNoelRewardFor,
          .noThanksPlacement = kNoelNoThanksPlacement,
          .itemType = "noel-spmk",
          .claimItem = "noel-spmkx2",
          .noThanksItem = "noel-spmk",
          .claimEarning = "noel-live-spmk-x2",
          .noThanksEarning = "noel-live-spmk",
          .publishesComplete = false,
          .leadOn = ToGacha};
}
