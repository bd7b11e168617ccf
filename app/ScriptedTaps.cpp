// ScriptedTaps: parsing and the input-phase system that fires the taps.
#include "app/ScriptedTaps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/OverlayLayer.h"
#include "engine/ui/Screen.h"

namespace app {

namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  // from_chars rejects a leading '+'; a plain number is all that is accepted.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(static_cast<double>(out));
}

}  // namespace

std::optional<ScriptedTap> ParseTap(std::string_view text) {
  const auto comma = text.find(',');
  const auto at = text.find('@');
  if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) return std::nullopt;
  ScriptedTap tap;
  if (!ParseNumber(text.substr(0, comma), tap.x) || !ParseNumber(text.substr(comma + 1, at - comma - 1), tap.y) ||
      !ParseNumber(text.substr(at + 1), tap.seconds))
    return std::nullopt;
  if (tap.x < 0 || tap.y < 0 || tap.seconds < 0) return std::nullopt;
  return tap;
}

void ScheduleTaps(engine::Runtime& runtime, std::vector<ScriptedTap> taps) {
  if (taps.empty()) return;
  std::stable_sort(taps.begin(), taps.end(), [](const ScriptedTap& a, const ScriptedTap& b) { return a.seconds < b.seconds; });
  // The frame loop may copy its systems, so the taps still to come live outside the lambda.
  struct Pending {
    std::vector<ScriptedTap> taps;
    std::size_t next = 0;
  };
  auto pending = std::make_shared<Pending>(Pending{std::move(taps)});
  engine::Runtime* rt = &runtime;
  runtime.AddSystem(engine::FramePhase::Input, [rt, pending] {
    const double now = rt->clock().unscaledTime;
    for (auto& [list, next] = *pending; next < list.size() && list[next].seconds <= now + 1e-9; ++next) {
      const ScriptedTap& tap = list[next];
      const engine::Vector2 point{tap.x, static_cast<float>(engine::Screen::height()) - tap.y};
      engine::Log::Info("Scripted tap at ({}, {}) after {:.2f} s", tap.x, tap.y, now);
      engine::RoutePointer({engine::PointerInput::Kind::Down, 0, point, {}});
      engine::RoutePointer({engine::PointerInput::Kind::Up, 0, point, {}});
    }
  });
}

}  // namespace app
