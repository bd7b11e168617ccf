/*
 * Puts a sprite on the slot's image, then resizes it in two optional steps: native size first and
 * the parent fit last, so the fit follows any size reset.
 */
#include "game/ui/SelectionSlotCtrl.h"

#include "engine/core/GameObject.h"
#include "game/ui/ScaleByParent.h"

void SelectionSlotCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_SlotImage", m_SlotImage);
  v.Field("_ScaleByParent", m_ScaleByParent);
  v.Field("_ResetNativeSize", m_ResetNativeSize);
}

void SelectionSlotCtrl::SetSlotImage(engine::Sprite* sprite) {
  if (!m_SlotImage) return;
  m_SlotImage->SetSprite(sprite);
  if (m_ResetNativeSize) m_SlotImage->SetNativeSize();
  if (!m_ScaleByParent) return;
  if (auto* fit = m_SlotImage->GetComponent<ScaleByParent>()) fit->Fit(1.0f);
}
