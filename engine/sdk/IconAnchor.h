// IconAnchor: a scene component that says where an audio icon ad goes when it is not linked to a
// rectangle: a screen corner or edge, an offset from it (inches: one is dpi screen pixels) and the
// icon's side in screen pixels.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Script.h"
#include "engine/core/Rect.h"
#include "engine/core/TypeRegistry.h"

namespace engine::sdk {

enum class IconPosition {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Centered,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};
QUIMBEL_ENUM_NAMES(IconPosition, {IconPosition::TopLeft, "TopLeft"}, {IconPosition::TopCenter, "TopCenter"},
                   {IconPosition::TopRight, "TopRight"}, {IconPosition::CenterLeft, "CenterLeft"},
                   {IconPosition::Centered, "Centered"}, {IconPosition::CenterRight, "CenterRight"},
                   {IconPosition::BottomLeft, "BottomLeft"}, {IconPosition::BottomCenter, "BottomCenter"},
                   {IconPosition::BottomRight, "BottomRight"})

class IconAnchor : public Script {
  QUIMBEL_COMPONENT(IconAnchor, Script)

 public:
  void Fields(FieldVisitor& v) override;

  void Set(IconPosition position, int xOffset, int yOffset, int size);
  IconPosition position() const { return position_; }
  int xOffset() const { return xOffset_; }
  int yOffset() const { return yOffset_; }
  int size() const { return size_; }
  Rect ScreenRect() const;  // the icon's square on the logical screen

 private:
  IconPosition position_ = IconPosition::Centered;
  int xOffset_ = 0;
  int yOffset_ = 0;
  int size_ = 100;
};

void RegisterSdkTypes();  // IconAnchor for scene files

}  // namespace engine::sdk
