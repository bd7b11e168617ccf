// AnimatorController: lookups and the JSON reader.
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

// When names repeat, the first match wins. The pointer leads into states, so it dangles once that
// vector is cleared, as from_json does, or grows.
const AnimatorStateData* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

// A defaultState that matches no state gives null; the first state stands in only when
// defaultState is empty.
const AnimatorStateData* AnimatorController::DefaultState() const {
  if (!defaultState.empty()) return FindState(defaultState);
  return states.empty() ? nullptr : &states.front();
}

// States may share a clip name; the list then holds the clip of the first such state, even if a
// later one differs in length or events. Clips "a", "b", "a" give two entries.
std::vector<const AnimationClipInfo*> AnimatorController::animationClips() const {
  std::vector<const AnimationClipInfo*> out;
  for (const auto& s : states) {
    bool seen = std::any_of(out.begin(), out.end(), [&](const AnimationClipInfo* c) { return c->name == s.clip.name; });
    if (!seen) out.push_back(&s.clip);
  }
  return out;
}

namespace {
std::optional<ClipCurve::Property> ParseProperty(const std::string& name) {
  if (name == "scale") return ClipCurve::Property::Scale;
  if (name == "alpha") return ClipCurve::Property::Alpha;
  return std::nullopt;
}
}  // namespace

void from_json(const nlohmann::json& j, AnimatorController& controller) {
  // Old states go first, so reading into a used controller does not mix two sets. A missing "name"
  // or event "function" throws, leaving the states read so far in place.
  controller.states.clear();
  controller.defaultState = j.value("defaultState", std::string());
  for (const auto& js : j.value("states", nlohmann::json::array())) {
    AnimatorStateData s;
    s.name = js.at("name").get<std::string>();
    // The state's name has to be read before this, as it is the clip's name when "clip" is absent.
    s.clip.name = js.value("clip", s.name);
    s.clip.length = js.value("length", 1.0f);
    s.clip.loop = js.value("loop", false);
    for (const auto& je : js.value("events", nlohmann::json::array()))
      s.clip.events.push_back({je.value("time", 0.0f), je.at("function").get<std::string>(),
                               je.value("string", std::string()), je.value("int", 0), je.value("float", 0.0f)});
    // A stable sort keeps events with equal times in document order.
    std::stable_sort(s.clip.events.begin(), s.clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const auto& jc : js.value("curves", nlohmann::json::array())) {
      const std::string property = jc.value("property", std::string());
      auto parsed = ParseProperty(property);
      if (!parsed) {
        Log::Error("Animator state '{}': unknown curve property '{}' (scale or alpha); the curve is left out", s.name,
                   property);
        continue;
      }
      // The keys come from the same JSON object that holds "property" and "path".
      s.clip.curves.push_back({jc.value("path", std::string()), *parsed, jc.get<AnimationCurve>()});
    }
    s.speed = js.value("speed", 1.0f);
    s.next = js.value("next", std::string());
    controller.states.push_back(std::move(s));
  }
}

}  // namespace engine
