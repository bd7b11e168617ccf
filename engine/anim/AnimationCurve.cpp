// AnimationCurve: wrapping, Hermite evaluation and JSON.
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

namespace {

// Turns a time into a value along a list of keyframes, and carries curves to and from JSON.
// Evaluate folds the time into the key range by the wrap modes, finds the two keys around it and
// blends them with Hermite. Evaluate and AddKey use binary search, so keys must stay sorted by
// time; the constructor sorts them, and code that edits the public vector must keep that order.
struct WrapName {
  WrapMode mode;
  const char* name;
};
constexpr WrapName kWrapNames[] = {{WrapMode::Default, "Default"},
                                   {WrapMode::Once, "Once"},
                                   {WrapMode::Loop, "Loop"},
                                   {WrapMode::PingPong, "PingPong"},
                                   {WrapMode::ClampForever, "ClampForever"}};

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
  float dt = b.time - a.time;
  if (dt <= 0) return a.value;
  // An infinite tangent makes a step; put into the sum below it would give infinity or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the segment. Linear(0, 0, 2, 4) has
  // slope 2: at t = 1 the sum is 0 + 0.5 + 2 - 0.5 = 2.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float Wrap(WrapMode mode, float offset, float span) {
  if (mode == WrapMode::Loop) return Repeat(offset, span);
  if (mode == WrapMode::PingPong) return PingPong(offset, span);
  // Default and Once clamp just as ClampForever does.
  return std::clamp(offset, 0.0f, span);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// Needs at least one key, which Evaluate checks first. A time exactly on the last key is not
// wrapped, so a looping curve still reaches its final value there.
float AnimationCurve::WrapTime(float time) const {
  float first = keys.front().time, last = keys.back().time, span = last - first;
  if (span <= 0) return first;
  if (time < first) return first + Wrap(preWrapMode, time - first, span);
  if (time > last) return first + Wrap(postWrapMode, time - first, span);
  return time;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (keys.size() == 1) return keys.front().value;
  float t = WrapTime(time);
  // Finds the first key strictly after t, so where two keys share a time the later one starts the
  // segment.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  if (it == keys.begin()) return keys.front().value;
  if (it == keys.end()) return keys.back().value;
  return Hermite(*(it - 1), *it, t);
}

int AnimationCurve::AddKey(Keyframe key) {
  auto it = std::lower_bound(keys.begin(), keys.end(), key.time, [](const Keyframe& k, float v) { return k.time < v; });
  // Times are compared exactly; a key that differs by the smallest fraction is inserted as a new
  // one.
  if (it != keys.end() && it->time == key.time) return -1;
  auto inserted = keys.insert(it, key);
  return static_cast<int>(inserted - keys.begin());
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({{t0, v0, 0, 0}});
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({{t0, v0, 0, 0}});
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

const char* WrapModeName(WrapMode mode) {
  for (const auto& w : kWrapNames)
    if (w.mode == mode) return w.name;
  return "Default";
}

WrapMode ParseWrapMode(std::string_view name) {
  for (const auto& w : kWrapNames)
    if (name == w.name) return w.mode;
  throw std::invalid_argument("Unknown wrap mode: " + std::string(name));
}

void to_json(nlohmann::json& j, const Keyframe& k) {
  j = {{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}};
}

void from_json(const nlohmann::json& j, Keyframe& k) {
  if (j.is_array()) {
    // The array form needs time and value, and at() throws without them; the tangents may be left
    // off and become 0.
    k = {j.at(0).get<float>(), j.at(1).get<float>(), j.size() > 2 ? j.at(2).get<float>() : 0.0f,
         j.size() > 3 ? j.at(3).get<float>() : 0.0f};
    return;
  }
  k = {j.value("time", 0.0f), j.value("value", 0.0f), j.value("inTangent", 0.0f), j.value("outTangent", 0.0f)};
}

void to_json(nlohmann::json& j, const AnimationCurve& c) {
  j = {{"keys", c.keys}, {"preWrapMode", WrapModeName(c.preWrapMode)}, {"postWrapMode", WrapModeName(c.postWrapMode)}};
}

void from_json(const nlohmann::json& j, AnimationCurve& c) {
  // Assigning a new curve sorts the loaded keys and also resets both wrap modes, so a mode absent
  // from the JSON ends as ClampForever whatever c held before.
  c = AnimationCurve(j.value("keys", std::vector<Keyframe>{}));
  if (j.contains("preWrapMode")) c.preWrapMode = ParseWrapMode(j.at("preWrapMode").get<std::string>());
  if (j.contains("postWrapMode")) c.postWrapMode = ParseWrapMode(j.at("postWrapMode").get<std::string>());
}

}  // namespace engine
