#include "game/supermarket_seafood/SupermarketPanel.h"

#include "engine/core/GameObject.h"
#include "game/ui/TutorialCtrl.h"

void SupermarketPanel::Awake() {
  if (auto* tutorial = engine::FindObjectOfType<TutorialCtrl>(true)) tutorial->SetDoneTutorial();
}

void SupermarketPanel::ShowPanel() { gameObject().SetActive(true); }
