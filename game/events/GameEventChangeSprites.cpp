/*
 * Swaps sprites in place on each target image, in either direction.
 */
#include "game/events/GameEventChangeSprites.h"

void GameEventChangeSprites::Fields(engine::FieldVisitor& v) {
  v.Field("_spriteChangeDataList", _spriteChangeDataList);
}

void GameEventChangeSprites::SetActiveEvent(bool active) {
  for (SpriteChangeData& entry : _spriteChangeDataList) {
    engine::Image* image = entry.EventImage.Get();
    // Must precede SetSprite: once overwritten, the image could no longer supply its normal
    // sprite.
    if (!entry.OriginalSprite && image) entry.OriginalSprite = image->sprite();
    if (!image) continue;
    image->SetSprite(active ? entry.EventSprite : entry.OriginalSprite);
    if (entry.ResetNativeSize) image->SetNativeSize();
  }
}
