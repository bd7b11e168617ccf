// SkeletonData: the shared, read-only description of a skeleton asset — bones, slots, skins and
// animations — read from JSON:
//   {"bones": [{"name": "root"}, {"name": "mouth", "parent": "root", "x": 0, "y": 120}],
//    "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "face", "attachment": "face-idle"}],
//    "skins": {"default": {"body": {"body": {"size": [100, 200], "color": "#FF88AA"}},
//                          "face": {"face-idle": {"size": [120, 120], "picture": "face-smiling"}}}},
//    "animations": {"idle": {"duration": 2,
//                            "events": [{"time": 0.5, "name": "showup", "int": 1, "float": 0, "string": ""}],
//                            "attachments": {"body": [{"time": 1, "name": "body-open"}]},
//                            "bones": {"mouth": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 10, "y": 0}]}}}}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/core/Asset.h"
#include "engine/core/Color.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;  // index of the parent bone; -1 for the root
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachmentName;  // the setup attachment; empty for none
  Color color = Color::white();
};

class SkeletonData : public Asset {
 public:
  std::vector<BoneData> bones;  // parents come before their children
  std::vector<SlotData> slots;  // in draw order
  std::vector<std::shared_ptr<Skin>> skins;
  std::vector<Animation> animations;

  const BoneData* FindBone(std::string_view name) const;
  int FindBoneIndex(std::string_view name) const;  // -1 when missing
  const SlotData* FindSlot(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  std::shared_ptr<Skin> FindSkin(std::string_view name) const;  // nullptr when missing
  std::shared_ptr<Skin> defaultSkin() const { return FindSkin("default"); }
  const Animation* FindAnimation(std::string_view name) const;  // nullptr when missing
};

// Throws std::invalid_argument for a reference to an unknown bone or slot.
void from_json(const nlohmann::json& j, SkeletonData& data);

}  // namespace engine
