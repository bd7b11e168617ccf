/*
 * Keeps an image's sprite in step with the language, from one dictionary or, in the AB class, from
 * one of two. Start subscribes the virtual Localize and calls it once, so the derived choice
 * applies from the first picture on.
 */
#include "game/ui/ImageLocalization.h"

#include "engine/core/Log.h"
#include "engine/io/Localization.h"

void ImageLocalization::Fields(engine::FieldVisitor& v) {
  v.Field("_Languages", m_Languages);
  v.Field("_Image", m_Image);
  v.Field("_Key", m_Key);
}

engine::Image* ImageLocalization::Target() {
  // An image set through the fields wins; the lookup runs only while none is known, and its result
  // is kept.
  if (!m_Image) m_Image = GetComponent<engine::Image>();
  return m_Image.Get();
}

void ImageLocalization::Start() {
  engine::Ref<ImageLocalization> self(this);
  token_ = engine::Localization::LanguageChanged().Add(this, [self] {
    if (self) self->Localize();
  });
  Localize();
}

void ImageLocalization::OnDestroy() {
  if (token_) engine::Localization::LanguageChanged().Remove(token_);
}

void ImageLocalization::Localize() {
  // The result of Apply is ignored, so a missing language is silent here, while the AB class logs
  // it as an error.
  localized::Apply(Target(), m_Languages, localized::CurrentLanguage("ImageLocalization"));
}

void ABTestImageLocalization::Fields(engine::FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_LanguagesB", m_LanguagesB);
  v.Field("_abValue", _abValue);
}

void ABTestImageLocalization::SetAB_Value(bool value) {
  _abValue = value;
  Localize();
}

void ABTestImageLocalization::Localize() {
  std::string language = localized::CurrentLanguage("ABTestImageLocalization");
  if (language.empty()) return;
  if (!localized::Apply(Target(), _abValue ? m_Languages : m_LanguagesB, language))
    engine::Log::Error("ABTestImageLocalization on '{}' has no sprite for {}.", path(), language);
}
