// UnlockButton: a button with a locked state; a click raises clickOnLock or clickOnUnlock. With
// a grayscale image on the same object, the image shows grey while locked and in colour otherwise;
// so do the other pictures of the button's look (its frame), and its texts show in a dim colour,
// so that the button reads as locked as a whole.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/GrayscaleImage.h"

class UnlockButton : public engine::Script {
  QUIMBEL_COMPONENT(UnlockButton, engine::Script)

 public:
  engine::Event<> clickOnLock;
  engine::Event<> clickOnUnlock;
  bool _isLock = false;
  engine::Ref<GrayscaleImage> _grayscaleImage;
  engine::Ref<engine::Button> _button;
  std::vector<engine::Ref<GrayscaleImage>> _lockedImages;  // more of the look shown grey while locked
  std::vector<engine::Ref<engine::Text>> _lockedTexts;     // shown in _lockedTextColor while locked
  engine::Color _lockedTextColor{0.62f, 0.62f, 0.62f, 1.0f};

  void Fields(engine::FieldVisitor& v) override;

  bool IsLock() const { return _isLock; }
  void SetIsLock(bool locked);
  // Rebuilds the grey and coloured pictures after the image's sprite has changed.
  void ReloadGrayImage();

 protected:
  void Awake() override;

 private:
  std::vector<engine::Color> textColors_;  // the texts' own colours, taken at the first lock
};
