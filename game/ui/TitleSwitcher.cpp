/*
 * Keeps one title visible at a time by hiding all the mapped texts before looking up the page's
 * own.
 */
#include "game/ui/TitleSwitcher.h"

#include "engine/core/GameObject.h"
#include "game/ui/PopupPageCtrl.h"

void TitleSwitcher::Fields(engine::FieldVisitor& v) { v.Field("_Titles", _Titles); }

bool TitleSwitcher::TryActiveTitle(PopupPageCtrl* page) {
  for (auto& [owner, title] : _Titles)
    if (title) title->gameObject().SetActive(false);
  auto it = _Titles.find(engine::Ref<PopupPageCtrl>(page));
  // A page mapped to a null text counts as having no title.
  if (it == _Titles.end() || !it->second) return false;
  it->second->gameObject().SetActive(true);
  return true;
}
