// MoveFadeSO: parameters of one move-and-fade (anchored positions in canvas units).
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"

class MoveFadeSO : public engine::Asset {
 public:
  // For MoveFadeElement this is the time of one child's move, not of the whole sequence.
  float Duration = 1.0f;
  // The fade pair is used by MoveFade; MoveFadeElement ignores it.
  float FromFade = 0.0f;
  float ToFade = 1.0f;
  // While false, FromX and ToX are ignored and x keeps its current value; UseY works likewise.
  bool UseX = false;
  float FromX = 0.0f;
  float ToX = 0.0f;
  bool UseY = false;
  float FromY = 0.0f;
  float ToY = 0.0f;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Duration", Duration);
    v.Field("FromFade", FromFade);
    v.Field("ToFade", ToFade);
    v.Field("UseX", UseX);
    v.Field("FromX", FromX);
    v.Field("ToX", ToX);
    v.Field("UseY", UseY);
    v.Field("FromY", FromY);
    v.Field("ToY", ToY);
  }
};
