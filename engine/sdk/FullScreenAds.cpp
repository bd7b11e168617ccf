// Load and show of a full-screen format.
#include "engine/sdk/FullScreenAds.h"

#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
// Simulates one full-screen ad format by moving each ad unit through empty, loading, ready and
// showing. Load chooses the scripted result at once but posts it; Show needs a ready unit, raises
// the display events and hands over to the presenter, whose closing callback leads to Close. The
// state map links these steps, so a unit must be loaded again after each show.
constexpr const char* kSdk = "mediation";
}

AdInfo FullScreenAds::InfoFor(const std::string& adUnitId, const std::string& placement) const {
  AdInfo info;
  info.adUnitIdentifier = adUnitId;
  info.adFormat = AdFormatName(format_);
  info.networkName = script.networkName;
  info.networkPlacement = adUnitId;
  info.placement = placement;
  info.revenue = script.revenue;
  return info;
}

void FullScreenAds::Load(const std::string& adUnitId) {
  CallLog::Record(kSdk, std::string("Load") + AdFormatName(format_), {{"adUnitId", adUnitId}});
  UnitState& state = units_[adUnitId];
  // A new unit starts as Empty, the enum's zero value. Loading a Ready unit is allowed, but it
  // stops being ready until the new answer.
  if (state == UnitState::Loading || state == UnitState::Showing) return;
  bool fill = initialized && (script.fills.empty() ? script.defaultFill : script.fills.front());
  // Loads before initialization fail without using a scripted fill, so fills {true} still serves
  // the first load afterwards.
  if (initialized && !script.fills.empty()) script.fills.pop_front();
  state = UnitState::Loading;
  // The token dies with this object, so an expired pointer tells the callback not to touch the
  // captured this.
  std::weak_ptr<int> alive = alive_;
  PostCallback(
      kSdk,
      [this, alive, adUnitId, fill] {
        if (alive.expired()) return;
        // The state changes before the event, so an onLoaded handler can call Show directly and a
        // failure handler can load again.
        units_[adUnitId] = fill ? UnitState::Ready : UnitState::Empty;
        if (fill) events.onLoaded.Invoke(adUnitId, InfoFor(adUnitId, {}));
        else events.onLoadFailed.Invoke(adUnitId, AdError{204, initialized ? "No fill" : "SDK not initialized"});
      },
      script.loadDelaySeconds);
}

bool FullScreenAds::IsReady(const std::string& adUnitId) const {
  auto it = units_.find(adUnitId);
  return it != units_.end() && it->second == UnitState::Ready;
}

void FullScreenAds::Show(const std::string& adUnitId, const std::string& placement) {
  CallLog::Record(kSdk, std::string("Show") + AdFormatName(format_),
                  {{"adUnitId", adUnitId}, {"placement", placement}});
  AdInfo info = InfoFor(adUnitId, placement);
  std::weak_ptr<int> alive = alive_;
  // Saved before the state is overwritten, because the error message depends on it.
  bool ready = IsReady(adUnitId);
  if (!ready || script.displayFails) {
    // A failed display uses up a ready ad; another Show needs a new Load.
    units_[adUnitId] = UnitState::Empty;
    AdError error{-23, ready ? "Display failed" : "Ad not ready"};
    PostCallback(kSdk, [this, alive, adUnitId, error, info] {
      if (!alive.expired()) events.onDisplayFailed.Invoke(adUnitId, error, info);
    });
    return;
  }
  // Set now rather than in the callback, so a Load made before the ad appears is ignored.
  units_[adUnitId] = UnitState::Showing;
  bool clicked = script.clicked;
  FullScreenPresentation ad{format_, adUnitId, placement, 5.0, script.rewardEarned, script.closeAfterSeconds};
  PostCallback(kSdk, [this, alive, adUnitId, info, clicked, ad] {
    if (alive.expired()) return;
    events.onDisplayed.Invoke(adUnitId, info);
    events.onRevenuePaid.Invoke(adUnitId, info);
    if (clicked) events.onClicked.Invoke(adUnitId, info);
    AdPresenter::Current().PresentFullScreen(ad, [this, alive, adUnitId, info](bool watched) {
      // The presentation may outlast this object, so the token is checked again on closing.
      if (!alive.expired()) Close(adUnitId, info, watched);
    });
  });
}

void FullScreenAds::Close(const std::string& adUnitId, const AdInfo& info, bool watchedToEnd) {
  // Freed before the events: an onHidden handler that calls Load would otherwise be turned away as
  // Showing.
  units_[adUnitId] = UnitState::Empty;
  if (format_ == AdFormat::Rewarded && watchedToEnd) events.onRewardReceived.Invoke(adUnitId, AdReward{}, info);
  events.onHidden.Invoke(adUnitId, info);
}

}  // namespace engine::sdk
