// TMProLocalized: a rich text whose content is the localization table's text for a key, applied
// when it starts and again on every language change.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

class TMProLocalized : public engine::Script {
  QUIMBEL_COMPONENT(TMProLocalized, engine::Script)
 public:
  std::string LocalizationKey;
  engine::Ref<engine::Text> textMeshPro;

  void Fields(engine::FieldVisitor& v) override { v.Field("LocalizationKey", LocalizationKey); }
  void Localize();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Event<>::Token token_ = 0;
};
