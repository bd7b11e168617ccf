// VirtualViewerCtrl: the viewer count of a live stream. At each enable it starts from a random
// count of the player's level and then drifts by a random step after each random wait, never
// below 0, shown grouped by "." ("1.234.567").
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/RangeValue.h"

class VirtualViewerCtrl : public engine::Script {
  QUIMBEL_COMPONENT(VirtualViewerCtrl, engine::Script)
 public:
  engine::Ref<engine::Text> _viewerTxt;
  RangeValue _timeChange{2.0f, 4.0f};

  void Fields(engine::FieldVisitor& v) override;

  int CurrentViewer() const { return _currentViewer; }
  static std::string FormatViewers(int viewers);  // "#,##0" in vi-VN

 protected:
  void OnEnable() override;

 private:
  static engine::Routine Drift(VirtualViewerCtrl* self);
  void Step();

  int _currentViewer = 0;
  RangeValue _viewerChange;
};
