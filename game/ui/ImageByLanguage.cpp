/*
 * Keeps an image's sprite in step with the language: Start subscribes Localize to the change event
 * and runs it once for the current language. Both classes end in Show, which applies the
 * dictionary it is given.
 */
#include "game/ui/ImageByLanguage.h"

#include "engine/core/Log.h"
#include "engine/io/Localization.h"

void ImageByLanguage::Start() {
  engine::Ref<ImageByLanguage> self(this);
  token_ = engine::Localization::LanguageChanged().Add(this, [self] {
    if (self) self->Localize();
  });
  Localize();
}

void ImageByLanguage::OnDestroy() {
  // token_ is still 0 if the object is destroyed before Start ran, and then there is nothing to
  // remove.
  if (token_) engine::Localization::LanguageChanged().Remove(token_);
}

void ImageByLanguage::Show(const LocalizedSprites& sprites) {
  std::string language = localized::CurrentLanguage(std::string(engine::TypeRegistry::NameOf(*this)));
  if (language.empty()) return;
  if (!localized::Apply(_image.Get(), sprites, language))
    engine::Log::Error("{} on '{}' has no sprite for {}.", engine::TypeRegistry::NameOf(*this), path(), language);
}

void ImageByLanguage::Localize() { Show(_languages); }

void ABTestImageByLanguage::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_languagesB", _languagesB);
  v.Field("_abValue", _abValue);
}

void ABTestImageByLanguage::SetAB_Value(bool value) {
  _abValue = value;
  Localize();
}

void ABTestImageByLanguage::Localize() {
  // SetAB_Value may be called before Awake has filled _image, so the lookup is repeated here.
  if (!_image) _image = GetComponent<engine::Image>();
  Show(_abValue ? _languages : _languagesB);
}
