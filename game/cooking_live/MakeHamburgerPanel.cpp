#include "game/cooking_live/MakeHamburgerPanel.h"

#include "engine/core/GameObject.h"

void MakeHamburgerPanel::ShowIntro(std::function<void()>) { gameObject().SetActive(true); }

void MakeHamburgerPanel::ShowOuttro(std::function<void()> onCompleted) {
  if (onCompleted) onCompleted();
  gameObject().SetActive(false);
}
