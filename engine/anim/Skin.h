// Skin: a named set of attachments keyed by (slot index, attachment name). Attachments are
// shared objects, so a combined skin holds the very attachments of its parts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

// A region drawn for a slot: a size and a colour, drawn as a shape or as a picture of the
// picture set when it names one.
struct Attachment {
  std::string name;
  Vector2 size{0, 0};
  Color color = Color::white();
  std::string picture;      // a picture set name, if any
  std::string picturePath;  // its file (PictureSet::Path)
  std::string shape;        // a ShapeKind name; empty: a pill
  std::string label;        // the name drawn on a shape; empty: none
};

class Skin {
 public:
  struct Entry {
    int slotIndex;
    std::string name;
    std::shared_ptr<const Attachment> attachment;
  };

  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<const Attachment> attachment);
  // The attachment of a slot under a name; nullptr when the skin has none.
  std::shared_ptr<const Attachment> GetAttachment(int slotIndex, const std::string& name) const;
  void RemoveAttachment(int slotIndex, const std::string& name);
  // Copies every attachment of another skin into this one; later skins win on the same key.
  void AddSkin(const Skin& other);
  // Every attachment, ordered by slot index then name.
  std::vector<Entry> GetAttachments() const;
  std::size_t attachmentCount() const { return attachments_.size(); }
  void Clear() { attachments_.clear(); }

 private:
  std::string name_;
  std::map<std::pair<int, std::string>, std::shared_ptr<const Attachment>> attachments_;
};

}  // namespace engine
