// PopupPageCtrl: a page of a paged dialog. Becoming the shown page switches the dialog's title
// to its own and shows its main button; the slider fades the page itself.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/PageCtrl.h"

class Popup;
class TitleSwitcher;

class PopupPageCtrl : public PageCtrl {
  QUIMBEL_COMPONENT(PopupPageCtrl, PageCtrl)
 public:
  engine::Ref<TitleSwitcher> _TitleSwitcher;
  engine::Ref<engine::Button> _MainBtn;
  engine::Ref<Popup> _Owner;  // the nearest dialog among the parents; pages close it
  engine::Ref<engine::CanvasGroup> _CanvasGroup;

  void Fields(engine::FieldVisitor& v) override;

  void ShowPage() override;
  void HidePage() override;  // hides the main button only; the page stays active

 protected:
  void Awake() override;  // subclasses call this first
};
