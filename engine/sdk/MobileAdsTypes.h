// MobileAdsTypes: the values of the mobile ads SDK stand-in: sizes, screen positions, requests
// with extras, paid values in micros, response infos and load errors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Rect.h"

namespace engine::sdk {

enum class Orientation { Current, Portrait, Landscape };

// Density-independent units: one is dpi / 160 screen pixels.
struct AdSize {
  static constexpr int FullWidth = -1;
  int width = 320;
  int height = 50;

  static AdSize Banner() { return {320, 50}; }
  static AdSize MediumRectangle() { return {300, 250}; }
  // An anchored adaptive banner: a 320-wide banner's height (50 portrait, 32 landscape)
  // scaled with the width, at most 90. FullWidth: the screen's width.
  static AdSize AnchoredAdaptive(int width, Orientation orientation = Orientation::Current);
  bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* AdPositionName(AdPosition position);  // "TOP", "BOTTOM", …

float PixelsPerUnit();  // screen pixels per density-independent unit
// Where a view of this size lands on the logical screen (pixels, origin bottom-left).
Rect PlaceOnScreen(AdSize size, AdPosition position);
// A view whose top-left corner is x, y units from the screen's top-left corner.
Rect PlaceOnScreen(AdSize size, int x, int y);

struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;  // in the order added
  AdRequest& AddExtra(std::string key, std::string value);
  std::optional<std::string> Extra(const std::string& key) const;
  nlohmann::ordered_json ToJson() const;
};

enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };

struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
  AdValuePrecision precision = AdValuePrecision::Unknown;
};

struct AdapterResponseInfo {
  std::string adSourceId;
  std::string adSourceName;
  std::string adSourceInstanceName;
  std::string adapterClassName;
};

struct ResponseInfo {
  std::string responseId;
  std::optional<AdapterResponseInfo> loadedAdapter;  // absent when no adapter served the ad
  std::string mediationAdapterClassName() const { return loadedAdapter ? loadedAdapter->adapterClassName : ""; }
  std::string ToString() const;  // a JSON description
};

struct LoadAdError {
  int code = 0;
  std::string message;
  std::string domain = "local.mobileads";
  ResponseInfo responseInfo;
  std::string ToString() const;  // "Code: 3, Message: No fill., Domain: …"
};

}  // namespace engine::sdk
