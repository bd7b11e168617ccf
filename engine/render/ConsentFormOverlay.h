// ConsentFormOverlay: the consent form in the window: a dimmed screen, a panel with a short
// text and one button per outcome the form can give ("Accept": ads allowed, "Decline": ads
// denied). A click answers once and closes the form.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/OverlayLayer.h"
#include "engine/sdk/Consent.h"

namespace engine {

class ConsentFormOverlay : public Overlay {
 public:
  using Answered = std::function<void(sdk::ConsentOutcome)>;
  explicit ConsentFormOverlay(Answered answered) : answered_(std::move(answered)) {}

  void Draw(OverlayPainter& painter) const override;
  bool modal() const override { return true; }
  void OnClick(Vector2 releasePoint, Vector2 pressPoint) override;

  struct Choice {
    const char* label;
    sdk::ConsentOutcome outcome;
    Rect rect;  // logical screen pixels
  };
  static std::vector<Choice> Choices();
  static Rect PanelRect();

 private:
  Answered answered_;
};

// Makes the current run's consent library show its form on the overlay layer.
void InstallConsentForm();

}  // namespace engine
