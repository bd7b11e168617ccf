// Mobile ads sizes, placement on the logical screen, requests and descriptions.
#include "engine/sdk/MobileAdsTypes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/Screen.h"

namespace engine::sdk {

AdSize AdSize::AnchoredAdaptive(int width, Orientation orientation) {
  // FullWidth is turned into units before the height is worked out: 1080 pixels at 480 dpi are 3
  // pixels per unit, so 360 units.
  if (width == FullWidth) width = static_cast<int>(std::lround(Screen::width() / PixelsPerUnit()));
  // A square screen counts as portrait.
  if (orientation == Orientation::Current)
    orientation = Screen::width() > Screen::height() ? Orientation::Landscape : Orientation::Portrait;
  int base = orientation == Orientation::Portrait ? 50 : 32;
  // A portrait width of 360 gives 56.25, rounded to 56. The clamp then holds the height between
  // the base and 90: width 200 gives 31 and is raised to 50, width 640 gives 100 and is cut to 90.
  int height = static_cast<int>(std::lround(base * width / 320.0));
  return {width, std::clamp(height, base, 90)};
}

const char* AdPositionName(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return "TOP";
    case AdPosition::Bottom: return "BOTTOM";
    case AdPosition::TopLeft: return "TOP_LEFT";
    case AdPosition::TopRight: return "TOP_RIGHT";
    case AdPosition::BottomLeft: return "BOTTOM_LEFT";
    case AdPosition::BottomRight: return "BOTTOM_RIGHT";
    case AdPosition::Center: return "CENTER";
  }
  // Reached only by a value outside the enumerators; callers still get a valid string.
  return "TOP";
}

// A dpi of zero or less falls back to one pixel per unit, which also keeps the division in
// AnchoredAdaptive away from zero.
float PixelsPerUnit() { return Screen::dpi() > 0 ? Screen::dpi() / 160.0f : 1.0f; }

Rect PlaceOnScreen(AdSize size, AdPosition position) {
  float w = size.width * PixelsPerUnit(), h = size.height * PixelsPerUnit();
  float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  // The origin is bottom-left, so the top positions use sh - h as their y and the bottom ones 0. A
  // view larger than the screen gets negative coordinates, since nothing is clamped here.
  float left = 0.0f, centre = (sw - w) * 0.5f, right = sw - w;
  switch (position) {
    case AdPosition::Top: return {centre, sh - h, w, h};
    case AdPosition::Bottom: return {centre, 0.0f, w, h};
    case AdPosition::TopLeft: return {left, sh - h, w, h};
    case AdPosition::TopRight: return {right, sh - h, w, h};
    case AdPosition::BottomLeft: return {left, 0.0f, w, h};
    case AdPosition::BottomRight: return {right, 0.0f, w, h};
    case AdPosition::Center: return {centre, (sh - h) * 0.5f, w, h};
  }
  return {centre, 0.0f, w, h};
}

Rect PlaceOnScreen(AdSize size, int x, int y) {
  float ppu = PixelsPerUnit();
  float w = size.width * ppu, h = size.height * ppu;
  // Here y runs down from the top and marks the view's top edge, while Rect wants the bottom edge.
  // On a 2000-pixel-high screen at 2 pixels per unit, y 10 and height 50 give 2000 - 20 - 100 =
  // 1880.
  return {x * ppu, Screen::height() - y * ppu - h, w, h};
}

AdRequest& AdRequest::AddExtra(std::string key, std::string value) {
  for (auto& [k, v] : extras)
    if (k == key) {
      // A repeated key takes the new value but keeps its first place in the order, so AddExtra
      // does not create duplicates.
      v = std::move(value);
      return *this;
    }
  extras.emplace_back(std::move(key), std::move(value));
  return *this;
}

std::optional<std::string> AdRequest::Extra(const std::string& key) const {
  for (const auto& [k, v] : extras)
    if (k == key) return v;
  return std::nullopt;
}

nlohmann::ordered_json AdRequest::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // The ordered JSON type keeps the keys in the order of extras, so the logged text follows the
  // order of adding.
  for (const auto& [k, v] : extras) out[k] = v;
  return out;
}

std::string ResponseInfo::ToString() const {
  nlohmann::ordered_json out{{"responseId", responseId}};
  // Without an adapter the key is left out altogether, not written as null.
  if (loadedAdapter)
    out["loadedAdapter"] = {{"adSourceId", loadedAdapter->adSourceId},
                            {"adSourceName", loadedAdapter->adSourceName},
                            {"adSourceInstanceName", loadedAdapter->adSourceInstanceName},
                            {"adapterClassName", loadedAdapter->adapterClassName}};
  return out.dump();
}

std::string LoadAdError::ToString() const {
  return fmt::format("Code: {}, Message: {}, Domain: {}", code, message, domain);
}

}  // namespace engine::sdk
