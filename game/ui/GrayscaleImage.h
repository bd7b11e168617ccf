// GrayscaleImage: a grey copy of its image's sprite (L = 0.299 R + 0.587 G + 0.114 B, alpha
// kept) and the switch between the coloured and the grey picture. Both states show sprites
// built over copies of the sprite's pixels, with a centred pivot; a copy's pixels are made at
// its first read, so that showing a screen of locked buttons copies nothing until they are drawn.
#pragma once

#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/Image.h"

class GrayscaleImage : public engine::Script {
  QUIMBEL_COMPONENT(GrayscaleImage, engine::Script)
 public:
  engine::Ref<engine::Image> _image;
  std::shared_ptr<engine::Texture2D> _originalTexture;
  std::shared_ptr<engine::Texture2D> _grayscaleTexture;
  bool _isLoaded = false;

  // True shows the grey picture, false the coloured one (loading first when needed).
  void SetState(bool enableGray);
  // Rebuilds both pictures from the image's current sprite.
  void LoadOriginTexture();

  static engine::Color ToGray(engine::Color c);

 protected:
  void Start() override;

 private:
  bool Build();
  std::shared_ptr<engine::Sprite> originalSprite_;
  std::shared_ptr<engine::Sprite> grayscaleSprite_;
};
