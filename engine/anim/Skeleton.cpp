// Skeleton: poses, skins and world transforms.
#include "engine/anim/Skeleton.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Math.h"

namespace engine {

// Resets the local pose only; the world transform stays as it was until UpdateWorldTransform runs.
void Bone::SetToSetupPose() {
  x = data->x;
  y = data->y;
  rotation = data->rotation;
  scaleX = data->scaleX;
  scaleY = data->scaleY;
}

// Bones and slots keep pointers into data, so it must outlive the skeleton and its bone and slot
// lists must not be reallocated or reloaded meanwhile. No skin is set yet, so the setup
// attachments come from the default skin.
Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
  bones_.reserve(data.bones.size());
  for (const auto& b : data.bones) bones_.push_back(Bone{&b, b.parent});
  slots_.reserve(data.slots.size());
  for (const auto& s : data.slots) slots_.push_back(Slot{&s, nullptr, s.color});
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  for (auto& b : bones_)
    if (b.data->name == name) return &b;
  return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
  for (auto& s : slots_)
    if (s.data->name == name) return &s;
  return nullptr;
}

void Skeleton::SetSkin(std::shared_ptr<Skin> skin) {
  if (skin == skin_) return;
  // A null skin only replaces skin_; the slots keep showing what they have.
  if (skin) {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
      Slot& slot = slots_[i];
      if (!skin_) {
        const std::string& setup = slot.data->attachmentName;
        if (setup.empty()) continue;
        if (auto a = skin->GetAttachment(i, setup)) slot.attachment = std::move(a);
      } else if (slot.attachment && skin_->GetAttachment(i, slot.attachment->name) == slot.attachment) {
        if (auto a = skin->GetAttachment(i, slot.attachment->name)) slot.attachment = std::move(a);
      }
    }
  }
  // Replaced last, because the loop still needs the old skin to tell which attachments came from
  // it.
  skin_ = std::move(skin);
}

void Skeleton::SetSkin(std::string_view skinName) {
  auto skin = data_->FindSkin(skinName);
  if (!skin) throw std::invalid_argument("Skin not found: " + std::string(skinName));
  SetSkin(std::move(skin));
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slotIndex, const std::string& name) const {
  if (skin_)
    if (auto a = skin_->GetAttachment(slotIndex, name)) return a;
  if (auto def = data_->defaultSkin()) return def->GetAttachment(slotIndex, name);
  return nullptr;
}

void Skeleton::SetAttachment(std::string_view slotName, const std::string& attachmentName) {
  int index = data_->FindSlotIndex(slotName);
  if (index < 0) throw std::invalid_argument("Slot not found: " + std::string(slotName));
  if (attachmentName.empty()) {
    slots_[index].attachment = nullptr;
    return;
  }
  auto a = GetAttachment(index, attachmentName);
  if (!a)
    throw std::invalid_argument("Attachment not found: " + attachmentName + ", for slot: " + std::string(slotName));
  slots_[index].attachment = std::move(a);
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
    Slot& slot = slots_[i];
    slot.color = slot.data->color;
    const std::string& setup = slot.data->attachmentName;
    // The lookup goes through the current skin, so a reset keeps the skin and yields its version
    // of the setup attachment.
    slot.attachment = setup.empty() ? nullptr : GetAttachment(i, setup);
  }
}

// One pass is enough because a parent stands before its children in bones_, an order ReadBones
// enforces. Call this after changing local poses or the skeleton's position or scale.
void Skeleton::UpdateWorldTransform() {
  for (auto& bone : bones_) {
    float r = bone.rotation * Deg2Rad;
    // The local matrix is rotation times scale. Rotation 90 with scaleX 2 and scaleY 1 gives about
    // [0 -1; 2 0], so under such a root at the origin of an unscaled skeleton, a child at (10, 0)
    // lands at (0, 20).
    float la = std::cos(r) * bone.scaleX, lb = -std::sin(r) * bone.scaleY;
    float lc = std::sin(r) * bone.scaleX, ld = std::cos(r) * bone.scaleY;
    // The skeleton's own scale and position are applied to root bones only; children inherit them
    // through the parent's matrix and origin, and applying them again would double them.
    if (bone.parent < 0) {
      bone.a = la * scaleX;
      bone.b = lb * scaleX;
      bone.c = lc * scaleY;
      bone.d = ld * scaleY;
      bone.worldX = bone.x * scaleX + x;
      bone.worldY = bone.y * scaleY + y;
      continue;
    }
    const Bone& p = bones_[bone.parent];
    bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
    bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
    bone.a = p.a * la + p.b * lc;
    bone.b = p.a * lb + p.b * ld;
    bone.c = p.c * la + p.d * lc;
    bone.d = p.c * lb + p.d * ld;
  }
}

}  // namespace engine
