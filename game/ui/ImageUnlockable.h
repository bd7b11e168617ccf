// ImageUnlockable: shows its lock state by swapping sprites, or through the grey copy of its
// image. In the grey-overlay mode Unlock shows grey and Lock the colours.
#pragma once

#include "engine/core/Ref.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/GrayscaleImage.h"
#include "game/ui/Unlockable.h"

enum class LockType { GrayOverlay = 0, SwapSprite = 1 };
QUIMBEL_ENUM_NAMES(LockType, {LockType::GrayOverlay, "GrayOverlay"}, {LockType::SwapSprite, "SwapSprite"})

class ImageUnlockable : public Unlockable {
  QUIMBEL_COMPONENT(ImageUnlockable, Unlockable)
 public:
  LockType _lockType = LockType::SwapSprite;
  engine::Sprite* _lockSprite = nullptr;
  engine::Sprite* _unlockSprite = nullptr;
  bool _resetNativeSize = true;
  engine::Ref<GrayscaleImage> m_Grayscale;
  engine::Ref<engine::Image> m_Img;

  void Fields(engine::FieldVisitor& v) override;
  GrayscaleImage* Grayscale();
  engine::Image* Img();

  void SetState(LockState state) override;
  virtual void ChangeToUnLock();
  virtual void ChangeToLock();

 private:
  void Show(engine::Sprite* sprite);
};
