// TestAdOverlay: countdown, layout and the close button.
#include "engine/render/TestAdOverlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/MainThread.h"
#include "engine/render/OverlayPainter.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Runs a full-screen test ad as a small timed state: Step adds up elapsed time, and secondsLeft
// derives the countdown from it. Draw and OnClick both ask closeOffered and CloseButtonRect, so
// the button reacts just when and where it is drawn. An accepted click closes the overlay and
// posts the result to the main thread.
constexpr Color kText{1, 1, 1, 1};
constexpr Color kDim{0.7f, 0.7f, 0.75f, 1};
constexpr Color kButtonText{0.1f, 0.1f, 0.12f, 1};

float W() { return static_cast<float>(Screen::width()); }
float H() { return static_cast<float>(Screen::height()); }
Rect Row(float centreY, float height) { return {W() * 0.05f, centreY - height * 0.5f, W() * 0.9f, height}; }
}  // namespace

TestAdOverlay::TestAdOverlay(const sdk::FullScreenPresentation& ad, double countdownSeconds, Closed closed)
    : ad_(ad), countdown_(countdownSeconds < 0 ? 0 : countdownSeconds), closed_(std::move(closed)) {}

// Y grows upwards here: the top edge is at H - 160 + 120, so 40 units stay free above the button
// and to its right.
Rect TestAdOverlay::CloseButtonRect() { return {W() - 280.0f, H() - 160.0f, 240.0f, 120.0f}; }
Rect TestAdOverlay::TitleRect() { return Row(H() * 0.62f, 180.0f); }
Rect TestAdOverlay::PictureRect() {
  const float side = std::min(W(), H()) * 0.3f;
  // The title row reaches 90 units above its centre at 0.62 H, so starting the picture at 110
  // leaves a gap of 20.
  return {(W() - side) * 0.5f, H() * 0.62f + 110.0f, side, side};
}

void TestAdOverlay::Step(double dt) { elapsed_ += dt; }

int TestAdOverlay::secondsLeft() const {
  double left = countdown_ - elapsed_;
  // The small subtraction absorbs rounding in the summed time steps: 2.0000000001 seconds left
  // shows 2, not 3, while 1.2 still shows 2.
  return left <= 0 ? 0 : static_cast<int>(std::ceil(left - 1e-9));
}

bool TestAdOverlay::closeOffered() const { return ad_.format == sdk::AdFormat::Rewarded || secondsLeft() == 0; }

std::string TestAdOverlay::FormatPicture(sdk::AdFormat format) {
  switch (format) {
    case sdk::AdFormat::Rewarded: return "gift";
    case sdk::AdFormat::AppOpen: return "phone";
    case sdk::AdFormat::Interstitial:
    case sdk::AdFormat::Banner:
    case sdk::AdFormat::MRec: return "television";
  }
  return "television";
}

std::string TestAdOverlay::FormatTitle() const {
  switch (ad_.format) {
    case sdk::AdFormat::Rewarded: return "Rewarded video";
    case sdk::AdFormat::AppOpen: return "App open";
    case sdk::AdFormat::Interstitial: return "Interstitial";
    case sdk::AdFormat::Banner: return "Banner";
    case sdk::AdFormat::MRec: return "Medium rectangle";
  }
  return "Interstitial";
}

void TestAdOverlay::Draw(OverlayPainter& p) const {
  p.Fill({0, 0, W(), H()}, kBackdrop);
  p.Picture(FormatPicture(ad_.format), PictureRect());
  p.Label("Test ad", TitleRect(), 120.0f, kText);
  p.Label(FormatTitle(), Row(H() * 0.54f, 90.0f), 56.0f, kDim);
  p.Label(ad_.adUnitId, Row(H() * 0.49f, 70.0f), 40.0f, kDim);
  const int left = secondsLeft();
  std::string status;
  // A rewarded ad has a status line throughout; the other formats lose theirs when the countdown
  // ends and the button appears.
  if (ad_.format == sdk::AdFormat::Rewarded) status = left > 0 ? fmt::format("Reward in {}", left) : "Reward earned";
  else if (left > 0) status = fmt::format("Close in {}", left);
  if (!status.empty()) p.Label(status, Row(H() * 0.40f, 90.0f), 56.0f, kText);
  if (!closeOffered()) return;
  const Rect button = CloseButtonRect();
  p.Fill(button, kButton);
  p.Label("Close", button, 52.0f, kButtonText);
}

void TestAdOverlay::OnClick(Vector2 release, Vector2 press) {
  const Rect button = CloseButtonRect();
  // Press and release must both lie on the button, so a drag that starts or ends elsewhere does
  // not close the ad.
  if (!closeOffered() || !button.Contains(release) || !button.Contains(press)) return;
  const bool watched = secondsLeft() == 0;
  Close();
  // The task owns the callback and the result and does not refer to the overlay. A rewarded ad
  // closed with 3 seconds left reports false; the other formats can report only true, as their
  // button waits for zero.
  MainThread::Post([closed = std::move(closed_), watched] {
    if (closed) closed(watched);
  });
}

}  // namespace engine
