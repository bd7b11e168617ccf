// ScaleFadeSO: parameters of one scale-and-fade.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Vector3.h"

// Holds the data ScaleFade reads for one direction, so an intro and an outro each take their own
// asset.
class ScaleFadeSO : public engine::Asset {
 public:
  float Duration = 1.0f;
  // The alpha at the end; 0 fades out and 1 fades in fully.
  float ToFade = 1.0f;
  engine::Vector3 FromScale{1, 1, 1};
  engine::Vector3 ToScale{1, 1, 1};

  void Fields(engine::FieldVisitor& v) {
    v.Field("Duration", Duration);
    v.Field("ToFade", ToFade);
    v.Field("FromScale", FromScale);
    v.Field("ToScale", ToScale);
  }
};
