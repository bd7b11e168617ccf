/*
 * Sets the match once, in Awake; a square screen counts as portrait.
 */
#include "game/ui/CanvasScale.h"

#include "engine/ui/Screen.h"

void CanvasScale::Awake() {
  if (!canvasScaler) canvasScaler = GetComponent<engine::CanvasScaler>();
  if (!canvasScaler) return;
  canvasScaler->SetMatchWidthOrHeight(engine::Screen::height() < engine::Screen::width() ? 1.0f : 0.0f);
}
