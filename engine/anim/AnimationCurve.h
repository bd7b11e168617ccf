// AnimationCurve: keyframes with in and out tangents, evaluated by cubic Hermite interpolation
// between keys, with wrap modes before the first key and after the last. A serialized field:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, [1, 1, 0, 0]],
//    "preWrapMode": "ClampForever", "postWrapMode": "Loop"}   (a key may be [time, value, in, out])
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;  // an infinite tangent holds the value until the next key
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  std::vector<Keyframe> keys;  // sorted by time
  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;

  float Evaluate(float time) const;  // 0 without keys
  int AddKey(Keyframe key);          // its index; -1 when a key already has that time
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  int length() const { return static_cast<int>(keys.size()); }

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

 private:
  float WrapTime(float time) const;
};

const char* WrapModeName(WrapMode mode);
WrapMode ParseWrapMode(std::string_view name);  // throws std::invalid_argument when unknown

void to_json(nlohmann::json& j, const Keyframe& k);
void from_json(const nlohmann::json& j, Keyframe& k);
void to_json(nlohmann::json& j, const AnimationCurve& c);
void from_json(const nlohmann::json& j, AnimationCurve& c);

}  // namespace engine
