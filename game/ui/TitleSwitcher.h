// TitleSwitcher: the title of a paged dialog, one text per page.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

class PopupPageCtrl;

class TitleSwitcher : public engine::Script {
  QUIMBEL_COMPONENT(TitleSwitcher, engine::Script)
 public:
  engine::OrderedMap<engine::Ref<PopupPageCtrl>, engine::Ref<engine::Text>> _Titles;

  void Fields(engine::FieldVisitor& v) override;

  // Hides every title, then shows the page's; false (all hidden) when the page has none.
  virtual bool TryActiveTitle(PopupPageCtrl* page);
};
