// XMasEndLivePanel: the Christmas end-of-stream screen: the supermarket's end screen under the
// Christmas log, ad and reward names, telling no mission, that places the stream's photo on its
// card itself and leads to the pine-tree gacha instead of home.
#pragma once

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/EndLivePanel.h"

class XMasEndLivePanel : public EndLivePanel {
  QUIMBEL_COMPONENT(XMasEndLivePanel, EndLivePanel)
 public:
  static constexpr const char* kNoelRewardFor = "noel-spmk-x2-coin";
  static constexpr const char* kNoelNoThanksPlacement = "noel-no-thank-spmk";

  // Keeps the photo for the card, then fills the screen.
  void ShowPanel(std::shared_ptr<engine::Texture2D> photo, engine::Vector2 position, int coin, int viewer);
  void ShowPanel(engine::Texture2D* texture, engine::Vector2 position, int coin, int viewer) override;
  engine::Texture2D* Photo() const { return photo_.get(); }

 protected:
  void OnEnable() override;
  PayOutNames PayOut() const override;

 private:
  std::shared_ptr<engine::Texture2D> photo_;
};
