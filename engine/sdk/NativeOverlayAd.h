// NativeOverlayAd: a native overlay ad of the mobile ads SDK stand-in. Load answers with an ad or
// an error, posted. A loaded ad is rendered with a template and its style at a screen position
// (which does not show it), then shown and hidden; its first show makes the impression: impression recorded, paid (as
// scripted), and, when the script clicks, clicked, full-screen opened and closed. Nothing is
// delivered after Destroy.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/sdk/AdViewPresenter.h"
#include "engine/sdk/MobileAds.h"

namespace engine::sdk {

enum class MediaAspectRatio { Unknown, Any, Landscape, Portrait, Square };
enum class AdChoicesPlacement { TopLeft, TopRight, BottomRight, BottomLeft };

struct NativeAdOptions {
  MediaAspectRatio mediaAspectRatio = MediaAspectRatio::Unknown;
  AdChoicesPlacement adChoicesPlacement = AdChoicesPlacement::TopRight;
};

enum class NativeTemplateFontStyle { Normal, Bold, Italic, Monospace };

struct NativeTemplateTextStyle {
  std::optional<Color> backgroundColor;
  std::optional<Color> textColor;
  int fontSize = 0;  // 0: the template's
  NativeTemplateFontStyle style = NativeTemplateFontStyle::Normal;
};

struct NativeTemplateStyle {
  std::string templateId = "medium";  // "small" or "medium"
  std::optional<Color> mainBackgroundColor;
  std::optional<NativeTemplateTextStyle> callToActionText;
  nlohmann::json ToJson() const;
};

class NativeOverlayAd : public std::enable_shared_from_this<NativeOverlayAd> {
 public:
  using Loaded = std::function<void(std::shared_ptr<NativeOverlayAd> ad, std::optional<LoadAdError> error)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, const NativeAdOptions& options, Loaded done);

  void RenderTemplate(const NativeTemplateStyle& style, AdPosition position);
  void RenderTemplate(const NativeTemplateStyle& style, AdSize size, int x, int y);
  void Show();  // shows nothing before a render
  void Hide();
  void Destroy();

  const std::string& adUnitId() const { return adUnitId_; }
  const ResponseInfo& GetResponseInfo() const { return response_; }
  bool IsShowing() const { return showing_ && rendered_ && !destroyed_; }

  Event<AdValue> onAdPaid;
  Event<> onAdClicked;
  Event<> onAdImpressionRecorded;
  Event<> onAdFullScreenContentOpened;
  Event<> onAdFullScreenContentClosed;

 private:
  NativeOverlayAd(std::string adUnitId, const ScriptedLoad& load);
  void Record(const char* call, nlohmann::ordered_json args = nlohmann::ordered_json::object()) const;
  void Render(const NativeTemplateStyle& style, Rect screenRect);
  void Present();
  void Impress();

  std::string adUnitId_;
  ResponseInfo response_;
  std::optional<AdValue> paid_;
  bool clicks_ = false;
  uint64_t viewId_;
  Rect screenRect_;
  nlohmann::json style_;
  bool rendered_ = false;
  bool showing_ = false;
  bool impressed_ = false;
  bool destroyed_ = false;
};

}  // namespace engine::sdk
