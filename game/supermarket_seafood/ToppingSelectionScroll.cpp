/*
 * Keeps one mark object for the whole list and moves it between toppings by changing its parent,
 * so a new selection replaces the old one without clearing it.
 */
#include "game/supermarket_seafood/ToppingSelectionScroll.h"

#include "game/supermarket_seafood/FoodInPlate.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/ToppingCtrl.h"
#include "game/ui/UIManager.h"

void ToppingSelectionScroll::Fields(engine::FieldVisitor& v) { v.Field("markObject", markObject); }

void ToppingSelectionScroll::SelectTopping(ToppingCtrl* toppingCtrl) {
  if (!markObject || !toppingCtrl) return;
  markObject->SetActive(true);
  markObject->transform().SetParent(&toppingCtrl->transform(), false);
  // Puts the mark at the new parent's origin, whatever offset it had before.
  markObject->transform().SetLocalPosition({0, 0, 0});
  markObject->transform().SetAsFirstSibling();  // behind the topping's picture
}

void ToppingSelectionScroll::DeSelect() {
  if (markObject) markObject->SetActive(false);
}

void ToppingSelectionScroll::ResetTopping() {
  UIManager* ui = UIManager::Instance();
  MakeSeaFoodPanel* kitchen = ui ? ui->Get<MakeSeaFoodPanel>() : nullptr;
  if (kitchen && kitchen->ToppingInPlate()) kitchen->ToppingInPlate()->gameObject().SetActive(false);
  // Runs even when no kitchen or plated dish was found.
  DeSelect();
}
