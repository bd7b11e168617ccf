// ImageByLanguage: an image whose sprite follows the language; every language of the table must
// have a sprite (a missing one is an error and keeps the old sprite). ABTestImageByLanguage
// picks one of two dictionaries.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/ui/LocalizedSprites.h"

class ImageByLanguage : public engine::Script {
  QUIMBEL_COMPONENT(ImageByLanguage, engine::Script)
 public:
  engine::Ref<engine::Image> _image;
  LocalizedSprites _languages;

  void Fields(engine::FieldVisitor& v) override { v.Field("_languages", _languages); }
  virtual void Localize();

 protected:
  void Awake() override { _image = GetComponent<engine::Image>(); }
  void Start() override;
  void OnDestroy() override;
  void Show(const LocalizedSprites& sprites);

 private:
  engine::Event<>::Token token_ = 0;
};

class ABTestImageByLanguage : public ImageByLanguage {
  QUIMBEL_COMPONENT(ABTestImageByLanguage, ImageByLanguage)
 public:
  LocalizedSprites _languagesB;
  bool _abValue = true;

  void Fields(engine::FieldVisitor& v) override;
  bool AB_Value() const { return _abValue; }
  void SetAB_Value(bool value);  // stores it and localizes at once; true picks the first dictionary
  void Localize() override;
};
