// EasterInfoPopup: the egg information dialog: one line per egg rank listing what its eggs can
// give, built once when the dialog is created.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/Popup.h"

class EasterLineInfoCtrl;

class EasterInfoPopup : public Popup {
  QUIMBEL_COMPONENT(EasterInfoPopup, Popup)
 public:
  engine::Ref<EasterLineInfoCtrl> _lineInfoPrefab;
  engine::Ref<engine::ScrollRect> _lineHolder;

  void Fields(engine::FieldVisitor& v) override;

  const std::vector<engine::Ref<EasterLineInfoCtrl>>& LineInfos() const { return _lineInfos; }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<EasterLineInfoCtrl>> _lineInfos;
};
