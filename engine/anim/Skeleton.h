// Skeleton: one live instance of a SkeletonData — bone poses with world transforms, slots with
// their current attachments, the current skin and a colour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Bone {
  const BoneData* data;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
  // World transform (skeleton space) after UpdateWorldTransform: [a b; c d] and the origin.
  float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

  Vector2 worldPosition() const { return {worldX, worldY}; }
  void SetToSetupPose();
};

struct Slot {
  const SlotData* data;
  std::shared_ptr<const Attachment> attachment;
  Color color = Color::white();
};

class Skeleton {
 public:
  explicit Skeleton(const SkeletonData& data);

  const SkeletonData& data() const { return *data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // Current skin (nullptr: only the data's default skin is used).
  const std::shared_ptr<Skin>& skin() const { return skin_; }
  // Changes the skin; slots showing an attachment of the old skin get the new skin's one of the
  // same name. Without an old skin, slots get their setup attachment from the new skin.
  void SetSkin(std::shared_ptr<Skin> skin);
  // The data's skin of that name; throws std::invalid_argument when there is none.
  void SetSkin(std::string_view skinName);

  // The attachment for a slot and name: the current skin first, then the default skin.
  std::shared_ptr<const Attachment> GetAttachment(int slotIndex, const std::string& name) const;
  // Sets a slot's attachment by name (empty clears it); throws std::invalid_argument when unknown.
  void SetAttachment(std::string_view slotName, const std::string& attachmentName);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();   // every slot back to its setup attachment and colour
  void UpdateWorldTransform();  // bones' world transforms, parents first

  // Position, scale and colour of the whole skeleton.
  float x = 0, y = 0, scaleX = 1, scaleY = 1;
  Color color = Color::white();

 private:
  const SkeletonData* data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::shared_ptr<Skin> skin_;
};

}  // namespace engine
