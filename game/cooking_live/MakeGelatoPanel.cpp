#include "game/cooking_live/MakeGelatoPanel.h"

#include "engine/core/GameObject.h"

void MakeGelatoPanel::ShowIntro(std::function<void()>) { gameObject().SetActive(true); }

void MakeGelatoPanel::ShowOuttro(std::function<void()> onCompleted) {
  if (onCompleted) onCompleted();
  gameObject().SetActive(false);
}
