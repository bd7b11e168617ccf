/*
 * Computes a uniform scale that makes a picture cover its canvas. Start puts the work off to the
 * end of the frame; Fit() then finds the canvas, hands it to Fit(canvas) for the scaling and
 * forces the layout afterwards.
 */
#include "game/ui/FitToScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"

void FitToScreen::Fields(engine::FieldVisitor& v) {
  v.Field("_Canvas", m_Canvas);
  v.Field("_RectTransform", m_RectTransform);
}

void FitToScreen::Start() { StartCoroutine(FitAtEndOfFrame(this)); }

engine::Routine FitToScreen::FitAtEndOfFrame(FitToScreen* self) {
  co_await engine::WaitForEndOfFrame{};
  self->Fit();
}

void FitToScreen::Fit() {
  engine::Canvas* outer = nullptr;
  for (engine::GameObject* g = &gameObject(); g; g = g->parent()) {
    // The walk goes on to the root and overwrites each earlier find, which leaves the topmost
    // canvas.
    if (auto* c = g->GetComponent<engine::Canvas>()) outer = c;
  }
  Fit(outer);
  engine::LayoutRebuilder::RebuildAll();
  if (m_RectTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_RectTransform.Get());
}

void FitToScreen::Fit(engine::Canvas* canvas) {
  if (!m_RectTransform) m_RectTransform = transform().AsRectTransform();
  m_Canvas = canvas;
  if (!canvas || !m_RectTransform || !canvas->rectTransform()) return;
  engine::Vector2 c = canvas->rectTransform()->sizeDelta();
  engine::Vector2 own = m_RectTransform->sizeDelta();
  // Both sizes are divisors below, so a zero would give an infinite or undefined scale.
  if (own.x == 0.0f || own.y == 0.0f) {
    engine::Log::Warning("FitToScreen on '{}' has a zero size; not fitted.", path());
    return;
  }
  // The larger ratio covers both axes: a 1080 x 1920 picture on a 1080 x 2400 canvas gets max(1,
  // 1.25) = 1.25, which makes it 1350 wide and crops 270.
  float s = std::max(c.x / own.x, c.y / own.y);
  transform().SetLocalScale({s, s, s});
}
