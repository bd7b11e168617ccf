/*
 * Applies one alpha to a canvas group and to the skeleton graphics collected below it. Every
 * public call collects them first if needed, so it works even before Awake.
 */
#include "game/ui/CanvasSkeletonFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void CanvasSkeletonFade::InitializeIfNeeded() {
  if (m_Initialized) return;
  m_CanvasGroup = GetComponent<engine::CanvasGroup>();
  m_Skeletons.clear();
  for (engine::SkeletonGraphic* g : GetComponentsInChildren<engine::SkeletonGraphic>(true)) m_Skeletons.emplace_back(g);
  m_Initialized = true;
}

// Needed after skeletons are added below the object, since the list is otherwise taken only once.
void CanvasSkeletonFade::Reload() {
  m_Initialized = false;
  InitializeIfNeeded();
}

void CanvasSkeletonFade::SetAlpha(float alpha) {
  InitializeIfNeeded();
  if (m_CanvasGroup) m_CanvasGroup->SetAlpha(alpha);
  for (const auto& g : m_Skeletons) {
    // Changes only the alpha, so each skeleton keeps its tint.
    if (g) g->color.a = alpha;
  }
}

float CanvasSkeletonFade::GetAlpha() {
  InitializeIfNeeded();
  if (m_CanvasGroup) return m_CanvasGroup->alpha();
  engine::Log::Warning("CanvasSkeletonFade on '{}' has no canvas group.", path());
  return 1.0f;
}

void CanvasSkeletonFade::SetInteractable(bool value) {
  InitializeIfNeeded();
  if (!m_CanvasGroup) return;
  m_CanvasGroup->SetBlocksRaycasts(value);
  m_CanvasGroup->SetInteractable(value);
}

// Leaves the group's interactable flag alone, unlike SetInteractable, which sets both.
void CanvasSkeletonFade::SetBlockRaycast(bool value) {
  InitializeIfNeeded();
  if (m_CanvasGroup) m_CanvasGroup->SetBlocksRaycasts(value);
}
