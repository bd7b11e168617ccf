// Skin: attachments keyed by slot and name.
#include "engine/anim/Skin.h"

namespace engine {

// Replaces what the key held. A null pointer is stored as an entry too and counts in
// attachmentCount().
void Skin::SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<const Attachment> attachment) {
  attachments_[{slotIndex, name}] = std::move(attachment);
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slotIndex, const std::string& name) const {
  auto it = attachments_.find({slotIndex, name});
  return it == attachments_.end() ? nullptr : it->second;
}

void Skin::RemoveAttachment(int slotIndex, const std::string& name) { attachments_.erase({slotIndex, name}); }

// Copies pointers, not attachments, so both skins share the same objects afterwards.
void Skin::AddSkin(const Skin& other) {
  for (const auto& [key, attachment] : other.attachments_) attachments_[key] = attachment;
}

// The order comes from the map, whose pair keys compare slot index first, then name.
std::vector<Skin::Entry> Skin::GetAttachments() const {
  std::vector<Entry> out;
  out.reserve(attachments_.size());
  for (const auto& [key, attachment] : attachments_) out.push_back({key.first, key.second, attachment});
  return out;
}

}  // namespace engine
