// Icon anchor fields and placement on the logical screen.
#include "engine/sdk/IconAnchor.h"

#include "engine/ui/Screen.h"

namespace engine::sdk {

void IconAnchor::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("position", position_);
  v.Field("xOffset", xOffset_);
  v.Field("yOffset", yOffset_);
  v.Field("size", size_);
}

void IconAnchor::Set(IconPosition position, int xOffset, int yOffset, int size) {
  position_ = position;
  xOffset_ = xOffset;
  yOffset_ = yOffset;
  size_ = size;
}

Rect IconAnchor::ScreenRect() const {
  int index = static_cast<int>(position_);
  // The split relies on IconPosition being declared row by row, three to a row: CenterRight is 5,
  // giving column 2 and row 1.
  int column = index % 3, row = index / 3;  // row 0 is the top
  float side = static_cast<float>(size_);
  float free_x = Screen::width() - side, free_y = Screen::height() - side;
  float x = free_x * column * 0.5f + xOffset_ * Screen::dpi();
  // Rows count down but y grows upwards, so row 0 takes all the free height, row 1 half and row 2
  // none. With 900 free pixels and no offset, y is 900, 450 or 0.
  float y = free_y * (2 - row) * 0.5f + yOffset_ * Screen::dpi();
  return {x, y, side, side};
}

void RegisterSdkTypes() { TypeRegistry::Register<IconAnchor>(); }

}  // namespace engine::sdk
