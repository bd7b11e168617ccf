// GameEventChangeSprites: pictures exchanged between the normal and the event look. An entry
// whose normal sprite is left empty takes its target's own sprite the first time it is switched.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "game/events/IGameEventObject.h"

class GameEventChangeSprites : public engine::Script, public IGameEventObject {
  QUIMBEL_COMPONENT(GameEventChangeSprites, engine::Script)
 public:
  struct SpriteChangeData {
    engine::Ref<engine::Image> EventImage;  // the target; an entry without one changes nothing
    engine::Sprite* EventSprite = nullptr;
    engine::Sprite* OriginalSprite = nullptr;
    bool ResetNativeSize = true;  // after a change, size the image to its sprite

    void Fields(engine::FieldVisitor& v) {
      v.Field("EventImage", EventImage);
      v.Field("EventSprite", EventSprite);
      v.Field("OriginalSprite", OriginalSprite);
      v.Field("ResetNativeSize", ResetNativeSize);
    }
  };

  std::vector<SpriteChangeData> _spriteChangeDataList;

  void Fields(engine::FieldVisitor& v) override;
  void SetActiveEvent(bool active) override;
};
