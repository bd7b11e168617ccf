// XMasEndLivePanel: the Christmas end-of-stream screen: the supermarket's end screen that also
// places the stream's photo in its frame.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/EndLivePanel.h"

class XMasEndLivePanel : public EndLivePanel {
  QUIMBEL_COMPONENT(XMasEndLivePanel, EndLivePanel)
 public:
  void ShowPanel(engine::Texture2D* texture, engine::Vector2 position, int coin, int viewer) override {
    EndLivePanel::ShowPanel(texture, position, coin, viewer);
    photo_ = texture;
  }
  engine::Texture2D* Photo() const { return photo_; }

 private:
  engine::Texture2D* photo_ = nullptr;
};
