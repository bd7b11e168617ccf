// Mask: clips the children's drawing and hits to this object's graphic (drawing reads the flag).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
