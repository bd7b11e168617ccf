// UnlockButton: a button with a locked state; a click raises clickOnLock or clickOnUnlock. With
// a grayscale image on the same object, the image shows grey while locked and in colour otherwise.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/GrayscaleImage.h"

class UnlockButton : public engine::Script {
  QUIMBEL_COMPONENT(UnlockButton, engine::Script)

 public:
  engine::Event<> clickOnLock;
  engine::Event<> clickOnUnlock;
  bool _isLock = false;
  engine::Ref<GrayscaleImage> _grayscaleImage;
  engine::Ref<engine::Button> _button;

  void Fields(engine::FieldVisitor& v) override { v.Field("_isLock", _isLock); }

  bool IsLock() const { return _isLock; }
  void SetIsLock(bool locked);
  // Rebuilds the grey and coloured pictures after the image's sprite has changed.
  void ReloadGrayImage();

 protected:
  void Awake() override;
};
