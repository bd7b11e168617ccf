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

// out may already be written when this returns false ("12x" stores 12), so callers must drop it
// then. The isfinite test refuses "inf" and "nan"; a nan would otherwise slip past the callers' "<
// 0" tests.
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
  // The system below stops at the first tap not yet due, so the list must be in time order; the
  // stable sort keeps taps with equal times in the order given.
  std::stable_sort(taps.begin(), taps.end(),
                   [](const ScriptedTap& a, const ScriptedTap& b) { return a.seconds < b.seconds; });
  // The frame loop may copy its systems, so the taps still to come live outside the lambda.
  struct Pending {
    std::vector<ScriptedTap> taps;
    std::size_t next = 0;
  };
  auto pending = std::make_shared<Pending>(Pending{std::move(taps)});
  engine::Runtime* rt = &runtime;
  runtime.AddSystem(engine::FramePhase::Input, [rt, pending] {
    const double now = rt->clock().unscaledTime;
    // next refers into the shared state, so it carries over between frames and no tap fires twice.
    // A long frame fires every tap it has passed, and the 1e-9 absorbs rounding in the times.
    for (auto& [list, next] = *pending; next < list.size() && list[next].seconds <= now + 1e-9; ++next) {
      const ScriptedTap& tap = list[next];
      // Taps count y down from the top, the pointer route counts it up from the bottom: on a
      // screen 1920 high, y 1700 becomes 220.
      const engine::Vector2 point{tap.x, static_cast<float>(engine::Screen::height()) - tap.y};
      engine::Log::Info("Scripted tap at ({}, {}) after {:.2f} s", tap.x, tap.y, now);
      engine::RoutePointer({engine::PointerInput::Kind::Down, 0, point, {}});
      engine::RoutePointer({engine::PointerInput::Kind::Up, 0, point, {}});
    }
  });
}

std::optional<ScriptedDrag> ParseDrag(std::string_view text) {
  const auto arrow = text.find('>');
  const auto at = text.find('@');
  const auto plus = text.find('+', at == std::string_view::npos ? 0 : at);
  if (arrow == std::string_view::npos || at == std::string_view::npos || plus == std::string_view::npos || at < arrow)
    return std::nullopt;
  // The added "@0" lets ParseTap read each end point: "300,1500" becomes "300,1500@0" and gets the
  // same refusal of malformed or negative numbers.
  auto from = ParseTap(std::string(text.substr(0, arrow)) + "@0");
  auto to = ParseTap(std::string(text.substr(arrow + 1, at - arrow - 1)) + "@0");
  ScriptedDrag drag;
  if (!from || !to || !ParseNumber(text.substr(at + 1, plus - at - 1), drag.seconds) ||
      !ParseNumber(text.substr(plus + 1), drag.duration))
    return std::nullopt;
  // ScheduleDrags divides by the duration, so zero is refused too.
  if (drag.seconds < 0 || drag.duration <= 0) return std::nullopt;
  drag.x = from->x;
  drag.y = from->y;
  drag.toX = to->x;
  drag.toY = to->y;
  return drag;
}

void ScheduleDrags(engine::Runtime& runtime, std::vector<ScriptedDrag> drags) {
  if (drags.empty()) return;
  struct Live {
    ScriptedDrag drag;
    int stage = 0;  // 0 waiting, 1 pressed, 2 released
  };
  // Shared, so that copies of the system advance the same stages and do not press again.
  auto live = std::make_shared<std::vector<Live>>();
  for (const ScriptedDrag& d : drags) live->push_back({d, 0});
  engine::Runtime* rt = &runtime;
  runtime.AddSystem(engine::FramePhase::Input, [rt, live] {
    const double now = rt->clock().unscaledTime;
    for (Live& l : *live) {
      const ScriptedDrag& d = l.drag;
      if (l.stage == 2 || now + 1e-9 < d.seconds) continue;
      // For 300 to 800 at 12+2.5, the time 13.25 gives t 0.5 and x 550. The clamp keeps a late
      // frame from overshooting the end point.
      const double t = std::clamp((now - d.seconds) / d.duration, 0.0, 1.0);
      const float x = d.x + static_cast<float>(t) * (d.toX - d.x);
      const float y = d.y + static_cast<float>(t) * (d.toY - d.y);
      const engine::Vector2 point{x, static_cast<float>(engine::Screen::height()) - y};
      // The press does not look at the end time, so even a drag shorter than one frame is pressed
      // in one frame and lifted in a later one.
      if (l.stage == 0) {
        engine::Log::Info("Scripted drag from ({}, {}) after {:.2f} s", d.x, d.y, now);
        engine::RoutePointer({engine::PointerInput::Kind::Down, 0, point, {}});
        l.stage = 1;
      } else if (now < d.seconds + d.duration) {
        engine::RoutePointer({engine::PointerInput::Kind::Move, 0, point, {}});
      } else {
        engine::RoutePointer({engine::PointerInput::Kind::Up, 0, point, {}});
        l.stage = 2;
      }
    }
  });
}

}  // namespace app
