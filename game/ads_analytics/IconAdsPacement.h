// IconAdsPacement: an audio icon placement's position, offset and size derived from its own
// rectangle: the corner or edge its anchors name, its world position in inches, its clamped width.
#pragma once

#include <string>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/sdk/IconAnchor.h"

namespace engine {
class RectTransform;
}

class IconAdsPacement : public engine::Script {
  QUIMBEL_COMPONENT(IconAdsPacement, engine::Script)
 public:
  static constexpr int MinimumSize = 70;
  static constexpr int MaximumSize = 120;

  void Fields(engine::FieldVisitor& v) override;

  // The anchored position plus, per axis, the parent's size times (anchor minimum - pivot);
  // throws when the parent is not a rectangle.
  static engine::Vector2 GetOffsetFromAnchor(const engine::RectTransform& rect);
  // The icon position named by equal minimum and maximum anchors; centred otherwise.
  static engine::sdk::IconPosition PositionFromAnchors(engine::Vector2 anchorMin, engine::Vector2 anchorMax);

  const std::string& PlacementID() const { return _placementID; }
  int XOffset() const { return _xOffset; }
  int YOffset() const { return _yOffset; }
  int Size() const { return _size; }
  engine::sdk::IconPosition Position() const { return _position; }

  bool _initByGameObjectInfo = true;
  std::string _placementID;
  int _xOffset = 0, _yOffset = 0, _size = 0;
  engine::sdk::IconPosition _position = engine::sdk::IconPosition::Centered;

 protected:
  void Awake() override;

 private:
  engine::RectTransform* _rectTransform = nullptr;
};
