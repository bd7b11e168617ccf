// EndLivePanel: the end-of-stream screen of the supermarket, a faded screen with its photo card;
// ShowPanel keeps the reward and the new followers and clears a level gained in the stream.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/media/Texture2D.h"
#include "game/cooking_live/ScreenshotLive.h"
#include "game/ui/FadedPanel.h"

class EndLivePanel : public FadedPanel {
  QUIMBEL_COMPONENT(EndLivePanel, FadedPanel)
 public:
  engine::Ref<ScreenshotLive> _screenshotLive;

  void Fields(engine::FieldVisitor& v) override {
    FadedPanel::Fields(v);
    v.Field("_screenshotLive", _screenshotLive);
  }

  virtual void ShowPanel(engine::Texture2D* texture, engine::Vector2 position, int coin, int viewer);
  int Coin() const { return coin_; }
  int Viewer() const { return viewer_; }

 private:
  int coin_ = 0;
  int viewer_ = 0;
};
