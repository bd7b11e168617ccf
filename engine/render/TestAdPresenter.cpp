// TestAdPresenter: presentations turned into overlays.
#include "engine/render/TestAdPresenter.h"

#include "engine/device/Settings.h"
#include "engine/render/TestAdOverlay.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Turns ad requests into overlays on the current OverlayLayer. Full-screen ads become a
// TestAdOverlay or go to the headless presenter, while banner-like views become boxes. Both
// presenters keep their boxes in a map and change them through Replace, so the map and the layer
// stay in step.
constexpr float kBannerHeight = 168.0f;                     // 50 dp at the logical screen's density
constexpr float kMRecWidth = 788.0f, kMRecHeight = 656.0f;  // 300 × 250 dp

void Replace(std::shared_ptr<AdBoxOverlay>& slot, std::shared_ptr<AdBoxOverlay> box) {
  // The old box leaves the layer while the slot still owns it, so the pointer is valid during the
  // call. A null new box makes this a plain removal.
  if (slot) OverlayLayer::Current().Remove(slot.get());
  slot = std::move(box);
  if (slot) OverlayLayer::Current().Add(slot);
}
}  // namespace

double TestAdPresenter::CountdownSeconds(const sdk::FullScreenPresentation& ad) {
  const nlohmann::json& v = Settings::Value("/testAds/countdownSeconds");
  // A setting that is not a number falls back to the ad's own countdown. A negative number passes
  // through here and is raised to zero by TestAdOverlay.
  return v.is_number() ? v.get<double>() : ad.countdownSeconds;
}

Rect TestAdPresenter::ViewRect(sdk::AdFormat format) {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // The medium rectangle is centred: on a screen 1080 wide it starts at (1080 - 788) / 2 = 146.
  // Other formats get the full-width strip at y = 0, the bottom edge.
  if (format == sdk::AdFormat::MRec)
    return {(w - kMRecWidth) * 0.5f, (h - kMRecHeight) * 0.5f, kMRecWidth, kMRecHeight};
  return {0.0f, 0.0f, w, kBannerHeight};
}

void TestAdPresenter::PresentFullScreen(const sdk::FullScreenPresentation& ad, std::function<void(bool)> closed) {
  // The callback moves into exactly one of the two paths, so it has a single owner either way.
  if (!fullScreenOverlays_) {
    headless_.PresentFullScreen(ad, std::move(closed));
    return;
  }
  OverlayLayer::Current().Add(std::make_shared<TestAdOverlay>(ad, CountdownSeconds(ad), std::move(closed)));
}

void TestAdPresenter::SetViewVisible(sdk::AdFormat format, const std::string& adUnitId, bool visible) {
  // Format and unit together form the key, so one unit can show in two formats at once. Hiding a
  // view that was not shown makes an empty slot, which the erase below removes again.
  auto& slot = views_[{format, adUnitId}];
  Replace(slot, visible ? std::make_shared<AdBoxOverlay>(ViewRect(format), "Test banner", adUnitId,
                                                         TestAdOverlay::FormatPicture(format))
                        : nullptr);
  if (!visible) views_.erase({format, adUnitId});
}

const char* TestAdViewPresenter::Label(sdk::AdViewKind kind) {
  switch (kind) {
    case sdk::AdViewKind::NativeOverlay: return "Test native ad";
    case sdk::AdViewKind::AudioIcon: return "Audio ad";
    case sdk::AdViewKind::Banner:
    case sdk::AdViewKind::MediumRectangle: return "Test banner";
  }
  return "Test banner";
}

const char* TestAdViewPresenter::Picture(sdk::AdViewKind kind) {
  switch (kind) {
    case sdk::AdViewKind::NativeOverlay: return "label-tag";
    case sdk::AdViewKind::AudioIcon: return "music-notes";
    case sdk::AdViewKind::Banner:
    case sdk::AdViewKind::MediumRectangle: return "television";
  }
  return "television";
}

void TestAdViewPresenter::Show(const sdk::AdViewPresentation& view) {
  // Showing an id that already has a box replaces that box, so an id has at most one on the layer.
  Replace(views_[view.id],
          std::make_shared<AdBoxOverlay>(view.screenRect, Label(view.kind), view.adUnitId, Picture(view.kind)));
}

void TestAdViewPresenter::Hide(uint64_t id) {
  auto it = views_.find(id);
  // Looking up with find leaves the map untouched for an unknown id, which makes a repeated Hide
  // harmless.
  if (it == views_.end()) return;
  Replace(it->second, nullptr);
  views_.erase(it);
}

void InstallTestAdPresenters(bool fullScreenOverlays) {
  // The flag affects full-screen ads alone; the view presenter draws its boxes in either case.
  sdk::AdPresenter::Install(std::make_shared<TestAdPresenter>(fullScreenOverlays));
  sdk::AdViewPresenter::Install(std::make_shared<TestAdViewPresenter>());
}

}  // namespace engine
