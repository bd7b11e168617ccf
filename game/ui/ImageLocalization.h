// ImageLocalization: an image whose sprite follows the language; a language missing from the
// dictionary leaves the image unchanged. ABTestImageLocalization picks one of two dictionaries.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ui/LocalizedSprites.h"

class ImageLocalization : public engine::Script {
  QUIMBEL_COMPONENT(ImageLocalization, engine::Script)
 public:
  LocalizedSprites m_Languages;
  engine::Ref<engine::Image> m_Image;
  std::string m_Key;

  void Fields(engine::FieldVisitor& v) override;
  engine::Image* Target();  // the own image unless one was set
  virtual void Localize();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Event<>::Token token_ = 0;
};

class ABTestImageLocalization : public ImageLocalization {
  QUIMBEL_COMPONENT(ABTestImageLocalization, ImageLocalization)
 public:
  LocalizedSprites m_LanguagesB;
  bool _abValue = true;

  void Fields(engine::FieldVisitor& v) override;
  bool AB_Value() const { return _abValue; }
  void SetAB_Value(bool value);  // stores it and localizes at once; true picks the first dictionary
  void Localize() override;
};
