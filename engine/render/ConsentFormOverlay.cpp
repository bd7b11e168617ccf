// ConsentFormOverlay: layout and answers.
#include "engine/render/ConsentFormOverlay.h"

#include <memory>

#include "engine/render/OverlayPainter.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Lays out, draws and answers the form. Draw and OnClick both take the buttons from Choices, which
// derives them from PanelRect and the current screen size, so what is seen and what is hit agree
// after a resize. A hit closes the overlay and hands the button's outcome to the stored callback.
constexpr Color kDimmer{0, 0, 0, 0.6f};
constexpr Color kPanel{0.98f, 0.98f, 0.98f, 1};
constexpr Color kText{0.1f, 0.1f, 0.12f, 1};
constexpr Color kAccept{0.2f, 0.45f, 0.9f, 1};
constexpr Color kDecline{0.8f, 0.8f, 0.82f, 1};
}  // namespace

Rect ConsentFormOverlay::PanelRect() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {w * 0.08f, h * 0.5f - 420.0f, w * 0.84f, 840.0f};
}

std::vector<ConsentFormOverlay::Choice> ConsentFormOverlay::Choices() {
  const Rect panel = PanelRect();
  // The buttons share the width left by three 60-pixel gaps: a panel 900 wide gives (900 - 180) /
  // 2 = 360 each, starting 60 and 480 from its left edge.
  const float bw = (panel.width - 3 * 60.0f) * 0.5f, y = panel.y + 60.0f;
  return {{"Decline", sdk::ConsentOutcome::DenyAds, {panel.x + 60.0f, y, bw, 140.0f}},
          {"Accept", sdk::ConsentOutcome::AllowAds, {panel.x + 120.0f + bw, y, bw, 140.0f}}};
}

void ConsentFormOverlay::Draw(OverlayPainter& p) const {
  p.Fill({0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())}, kDimmer);
  const Rect panel = PanelRect();
  p.Fill(panel, kPanel);
  const float top = panel.yMax();
  p.Label("Your privacy", {panel.x, top - 200.0f, panel.width, 140.0f}, 72.0f, kText);
  p.Label("This test form asks whether ads", {panel.x, top - 340.0f, panel.width, 80.0f}, 42.0f, kText);
  p.Label("may use your data.", {panel.x, top - 420.0f, panel.width, 80.0f}, 42.0f, kText);
  for (const Choice& c : Choices()) {
    const bool accept = c.outcome == sdk::ConsentOutcome::AllowAds;
    p.Fill(c.rect, accept ? kAccept : kDecline);
    p.Label(c.label, c.rect, 56.0f, accept ? Color::white() : kText);
  }
}

void ConsentFormOverlay::OnClick(Vector2 release, Vector2 press) {
  for (const Choice& c : Choices()) {
    // Press and release must fall in the same button; sliding off it answers nothing and leaves
    // the form open.
    if (!c.rect.Contains(release) || !c.rect.Contains(press)) continue;
    Close();
    // Moved to a local first, so the callback does not depend on this object while it runs; an
    // empty one is skipped.
    if (auto answered = std::move(answered_)) answered(c.outcome);
    return;
  }
}

void InstallConsentForm() {
  sdk::Consent::Instance().SetFormPresenter([](std::function<void(sdk::ConsentOutcome)> answered) {
    OverlayLayer::Current().Add(std::make_shared<ConsentFormOverlay>(std::move(answered)));
  });
}

}  // namespace engine
