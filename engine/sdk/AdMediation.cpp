// The mediation stand-in: views and initialization; full-screen formats live in FullScreenAds.
#include "engine/sdk/AdMediation.h"

#include "engine/core/RunLocal.h"
#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
// Plays the part of an ad network for banner and medium-rectangle views, with outcomes taken from
// the script of each format. Views sit in a map keyed by format and ad unit id. LoadView settles
// the outcome at the call and a posted callback applies it. Revenue is paid once a view is both
// loaded and showing, whichever comes second. A load can fill only after the callback of
// Initialize has run.
constexpr const char* kSdk = "mediation";

nlohmann::ordered_json ViewArgs(AdFormat format, const std::string& adUnitId) {
  return {{"format", AdFormatName(format)}, {"adUnitId", adUnitId}};
}
}  // namespace

AdMediation& AdMediation::Instance() { return RunLocal<AdMediation>(); }

void AdMediation::Initialize() {
  CallLog::Record(kSdk, "Initialize");
  PostCallback(kSdk, [this] {
    // The flags are set before the event, so a handler of onInitialized can load any format at
    // once.
    initialized_ = interstitial.initialized = rewarded.initialized = appOpen.initialized = true;
    onInitialized.Invoke();
  });
}

void AdMediation::SetCreativeDebuggerEnabled(bool enabled) {
  CallLog::Record(kSdk, "SetCreativeDebuggerEnabled", {{"enabled", enabled}});
}

void AdMediation::ShowMediationDebugger() { CallLog::Record(kSdk, "ShowMediationDebugger"); }

AdMediation::View* AdMediation::Find(AdFormat format, const std::string& adUnitId) {
  auto it = views_.find({format, adUnitId});
  return it == views_.end() ? nullptr : &it->second;
}

// Reads the script at each call, so a revenue changed between load and payment shows in the paid
// event.
AdInfo AdMediation::ViewInfo(AdFormat format, const std::string& adUnitId) {
  AdScript& s = ViewScript(format);
  AdInfo info;
  info.adUnitIdentifier = adUnitId;
  info.adFormat = AdFormatName(format);
  info.networkName = s.networkName;
  info.networkPlacement = adUnitId;
  info.revenue = s.revenue;
  return info;
}

void AdMediation::CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position) {
  nlohmann::ordered_json args = ViewArgs(format, adUnitId);
  args["position"] = static_cast<int>(position);
  CallLog::Record(kSdk, "CreateView", args);
  views_[{format, adUnitId}] = View{};
  LoadView(format, adUnitId);
}

void AdMediation::SetViewBackgroundColor(AdFormat format, const std::string& adUnitId, Color color) {
  nlohmann::ordered_json args = ViewArgs(format, adUnitId);
  args["color"] = {color.r, color.g, color.b, color.a};
  CallLog::Record(kSdk, "SetViewBackgroundColor", args);
}

void AdMediation::SetViewLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                             nlohmann::json value) {
  nlohmann::ordered_json args = ViewArgs(format, adUnitId);
  args["key"] = key;
  args["value"] = value;
  CallLog::Record(kSdk, "SetViewLocalExtraParameter", args);
}

void AdMediation::LoadView(AdFormat format, const std::string& adUnitId) {
  View* view = Find(format, adUnitId);
  if (!view) return;
  AdScript& s = ViewScript(format);
  // With fills {false, true} the first load fails, the second fills and the third takes
  // defaultFill. A load before initialization fails and leaves the queue as it was.
  bool fill = initialized_ && (s.fills.empty() ? s.defaultFill : s.fills.front());
  if (initialized_ && !s.fills.empty()) s.fills.pop_front();
  // Marks this load as the latest. After two quick calls the generations are 1 and 2; the first
  // callback carries 1, finds 2 and returns, so only the second reports.
  uint64_t generation = ++view->generation;
  PostCallback(
      kSdk,
      [this, format, adUnitId, fill, generation] {
        // Looked up again by key, because the view may have been erased before the callback runs
        // and a captured pointer would dangle.
        View* v = Find(format, adUnitId);
        if (!v || v->generation != generation) return;  // destroyed or reloaded meanwhile
        v->loaded = fill;
        // Each load can earn once, so a view that stays on screen is paid again after a reload.
        v->paid = false;
        if (!fill) {
          ViewEvents(format).onLoadFailed.Invoke(adUnitId,
                                                 AdError{204, initialized_ ? "No fill" : "SDK not initialized"});
          return;
        }
        ViewEvents(format).onLoaded.Invoke(adUnitId, ViewInfo(format, adUnitId));
        PayIfVisible(format, adUnitId);
      },
      s.loadDelaySeconds);
}

// Reached from both the load callback and ShowView. The paid flag makes the event fire once per
// load, so hiding and showing the same ad again earns nothing more.
void AdMediation::PayIfVisible(AdFormat format, const std::string& adUnitId) {
  View* v = Find(format, adUnitId);
  if (!v || !v->showing || !v->loaded || v->paid) return;
  v->paid = true;
  ViewEvents(format).onRevenuePaid.Invoke(adUnitId, ViewInfo(format, adUnitId));
}

void AdMediation::ShowView(AdFormat format, const std::string& adUnitId) {
  CallLog::Record(kSdk, "ShowView", ViewArgs(format, adUnitId));
  View* v = Find(format, adUnitId);
  // A repeated show neither tells the presenter again nor posts another payment check.
  if (!v || v->showing) return;
  v->showing = true;
  AdPresenter::Current().SetViewVisible(format, adUnitId, true);
  // The check runs later against the state of that moment: a view hidden in the meantime is not
  // paid, and one still loading is paid by its load callback.
  PostCallback(kSdk, [this, format, adUnitId] { PayIfVisible(format, adUnitId); });
}

void AdMediation::HideView(AdFormat format, const std::string& adUnitId) {
  CallLog::Record(kSdk, "HideView", ViewArgs(format, adUnitId));
  View* v = Find(format, adUnitId);
  if (!v || !v->showing) return;
  // The loaded and paid flags are kept, so the view can be shown again without a new load.
  v->showing = false;
  AdPresenter::Current().SetViewVisible(format, adUnitId, false);
}

void AdMediation::DestroyView(AdFormat format, const std::string& adUnitId) {
  CallLog::Record(kSdk, "DestroyView", ViewArgs(format, adUnitId));
  // The presenter is told before the entry is erased, and only for a view on screen. Load
  // callbacks still pending then find no view and do nothing.
  if (View* v = Find(format, adUnitId); v && v->showing) AdPresenter::Current().SetViewVisible(format, adUnitId, false);
  views_.erase({format, adUnitId});
}

bool AdMediation::IsViewShowing(AdFormat format, const std::string& adUnitId) const {
  auto it = views_.find({format, adUnitId});
  return it != views_.end() && it->second.showing;
}

}  // namespace engine::sdk
