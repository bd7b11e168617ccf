/*
 * Copies the preset once, on Start; without a text or a preset nothing is changed.
 */
#include "game/ui/OutlineText.h"

void OutlineText::Start() {
  _tmpText = GetComponent<engine::Text>();
  if (!_tmpText || !_textMaterialSO) return;
  _tmpText->SetOutlineWidth(_textMaterialSO->OutlineThickness);
  _tmpText->SetOutlineColor(_textMaterialSO->OutlineColor);
  _tmpText->SetFaceDilate(_textMaterialSO->FaceDilate);
}
