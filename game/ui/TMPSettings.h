// TMPSettings: the rich-text font settings asset (the main font and its fall-backs, by font
// name), found as the resource "Localization". Nothing reads it at run time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"

class TMPSettings : public engine::Asset {
 public:
  std::string MainFont;
  std::vector<std::string> FallbackFonts;

  void Fields(engine::FieldVisitor& v) {
    v.Field("MainFont", MainFont);
    v.Field("FallbackFonts", FallbackFonts);
  }
  // The run's settings, loaded on first use; null (with an error) when the asset is missing.
  static TMPSettings* Instance();
};
