/*
 * Finds the text component on its own object, subscribes to the language-change event, and writes
 * the key's localized text at once and after each change.
 */
#include "game/ui/TMProLocalized.h"

#include "engine/io/Localization.h"

void TMProLocalized::Start() {
  textMeshPro = GetComponent<engine::Text>();
  engine::Ref<TMProLocalized> self(this);
  token_ = engine::Localization::LanguageChanged().Add(this, [self] {
    if (self) self->Localize();
  });
  Localize();
}

void TMProLocalized::OnDestroy() {
  if (token_) engine::Localization::LanguageChanged().Remove(token_);
}

void TMProLocalized::Localize() {
  // An empty key leaves the existing text as it is.
  if (LocalizationKey.empty() || !textMeshPro) return;
  textMeshPro->SetText(engine::Localization::Localize(LocalizationKey));
}
