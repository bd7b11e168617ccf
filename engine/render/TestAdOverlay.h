// TestAdOverlay: a full-screen "Test ad" (interstitial, rewarded, app-open): a dark backdrop
// with the format's picture, the format and ad unit, a countdown, and a close button. Interstitial and app-open ads
// offer the button once the countdown ends; a rewarded ad offers it from the start, and closing
// it early counts as abandoned. The closed callback is posted to the main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/OverlayLayer.h"
#include "engine/sdk/AdPresenter.h"

namespace engine {

class TestAdOverlay : public Overlay {
 public:
  using Closed = std::function<void(bool watchedToEnd)>;
  TestAdOverlay(const sdk::FullScreenPresentation& ad, double countdownSeconds, Closed closed);

  void Step(double unscaledDeltaTime) override;
  void Draw(OverlayPainter& painter) const override;
  bool modal() const override { return true; }
  void OnClick(Vector2 releasePoint, Vector2 pressPoint) override;

  bool closeOffered() const;
  int secondsLeft() const;          // whole seconds of the countdown, rounded up
  std::string FormatTitle() const;  // "Interstitial", "Rewarded video", "App open"
  // The picture of the set shown for a format: a television, a gift for a reward, a phone.
  static std::string FormatPicture(sdk::AdFormat format);

  // Layout on the logical screen (Screen's size).
  static Rect CloseButtonRect();  // the top-right corner
  static Rect TitleRect();        // "Test ad", above the centre
  static Rect PictureRect();      // the format's picture, above the title

  static constexpr Color kBackdrop{0.06f, 0.06f, 0.09f, 1.0f};
  static constexpr Color kButton{0.92f, 0.92f, 0.92f, 1.0f};

 private:
  sdk::FullScreenPresentation ad_;
  double countdown_;
  double elapsed_ = 0.0;
  Closed closed_;
};

}  // namespace engine
