// TakePhoto: captures the screen with a flash (the chosen objects hidden), shows the photo and
// saves it to the gallery album "Quimbel" as "Quimbel_<n>.png". A save never replaces a picture
// already there, and the number advances after each successful save.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/cooking_live/IPhoto.h"

class TakePhoto : public engine::Script, public IPhoto {
  QUIMBEL_COMPONENT(TakePhoto, engine::Script)
 public:
  static constexpr const char* kIndexKey = "INDEX_SAVE_IMAGE";
  static constexpr const char* kAlbum = "Quimbel";

  engine::Ref<engine::Image> _imageHolder;  // shows the captured photo
  engine::Ref<engine::ParticleSystem> plash;
  engine::Ref<engine::Button> _screenshotBtn;
  std::vector<engine::Ref<engine::GameObject>> _disnableObjects;

  void Fields(engine::FieldVisitor& v) override;

  static int INDEX_SAVE_IMAGE();
  static void SetINDEX_SAVE_IMAGE(int value);  // stores and saves the store
  static std::string FileName(int index) { return "Quimbel_" + std::to_string(index) + ".png"; }

  void TakeScreenshotNow(std::function<void()> onPhoto, std::function<void()> onPhotoDelay,
                         const std::any& dataCharacterShow) override;
  void CleanPhoto() override;
  void SavePhotoToDevice();
  const std::shared_ptr<engine::Texture2D>& Photo() const { return _photoScreenShot; }

 protected:
  void Awake() override;
  void OnDisable() override { CleanPhoto(); }

 private:
  static engine::Routine Capture(TakePhoto* self, std::function<void()> onPhoto, std::function<void()> onPhotoDelay);
  void SetObjectsActive(bool active);

  std::shared_ptr<engine::Texture2D> _photoScreenShot;
  std::shared_ptr<engine::Sprite> photoSprite_;
};
