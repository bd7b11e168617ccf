// ContentByMREC: moves and rescales a layout element between its origin layout (read once, at
// creation) and the layout it takes while a medium-rectangle ad is shown.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"

namespace engine {
class RectTransform;
}

class ContentByMREC : public engine::Script {
  QUIMBEL_COMPONENT(ContentByMREC, engine::Script)
 public:
  void Fields(engine::FieldVisitor& v) override;

  void SetContentMREC(bool isMREC);  // true: the ad layout; false: the origin layout

  bool _changeLocal = true;  // positions are local, else world
  bool _userSize = false;    // also switch the size
  engine::Vector2 _mrec_Pos{}, _mrecScale{1, 1}, _mrecSize{};
  engine::Vector2 _originPos{}, _originScale{1, 1}, _originSize{};

 protected:
  void Awake() override;

 private:
  bool LoadOrigin();  // true when the origin was read now

  engine::RectTransform* _rect = nullptr;
  bool _isLoadedOrigin = false;
};
