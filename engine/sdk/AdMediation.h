// AdMediation: the ad-mediation SDK stand-in: initialization, a banner and a medium rectangle
// (created once, shown and hidden, with local extra parameters), the full-screen formats, and
// the debuggers. Run-scoped; main thread; callbacks posted to the main thread.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/sdk/FullScreenAds.h"

namespace engine::sdk {

enum class AdViewPosition { TopCenter, BottomCenter, Centered, TopLeft, TopRight, BottomLeft, BottomRight };

class AdMediation {
 public:
  static AdMediation& Instance();

  void Initialize();  // onInitialized follows, posted
  bool IsInitialized() const { return initialized_; }
  Event<> onInitialized;
  void SetCreativeDebuggerEnabled(bool enabled);
  void ShowMediationDebugger();

  // Banner and medium rectangle: a created view loads at once and after each LoadView; a
  // loaded view pays its revenue when it becomes visible.
  void CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position);
  void SetViewBackgroundColor(AdFormat format, const std::string& adUnitId, Color color);
  void SetViewLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                  nlohmann::json value);
  void LoadView(AdFormat format, const std::string& adUnitId);
  void ShowView(AdFormat format, const std::string& adUnitId);
  void HideView(AdFormat format, const std::string& adUnitId);
  void DestroyView(AdFormat format, const std::string& adUnitId);
  bool IsViewShowing(AdFormat format, const std::string& adUnitId) const;
  AdEvents& ViewEvents(AdFormat format) { return format == AdFormat::MRec ? mrecEvents : bannerEvents; }
  AdScript& ViewScript(AdFormat format) { return format == AdFormat::MRec ? mrecScript : bannerScript; }

  AdEvents bannerEvents, mrecEvents;
  AdScript bannerScript, mrecScript;
  FullScreenAds interstitial{AdFormat::Interstitial};
  FullScreenAds rewarded{AdFormat::Rewarded};
  FullScreenAds appOpen{AdFormat::AppOpen};

 private:
  struct View {
    bool loaded = false;
    bool showing = false;
    bool paid = false;  // revenue of the current load reported
    uint64_t generation = 0;
  };
  View* Find(AdFormat format, const std::string& adUnitId);
  void PayIfVisible(AdFormat format, const std::string& adUnitId);
  AdInfo ViewInfo(AdFormat format, const std::string& adUnitId);

  bool initialized_ = false;
  std::map<std::pair<AdFormat, std::string>, View> views_;
};

}  // namespace engine::sdk
