/*
 * Applies a tapped topping to the kitchen panel, which is looked up through UIManager at each tap.
 * Without topping data or a kitchen the tap changes nothing.
 */
#include "game/supermarket_seafood/ToppingCtrl.h"

#include "game/supermarket_seafood/FoodInPlate.h"
#include "game/supermarket_seafood/MakeSeaFoodPanel.h"
#include "game/supermarket_seafood/ToppingSelectionScroll.h"
#include "game/ui/UIManager.h"

void ToppingCtrl::Fields(engine::FieldVisitor& v) { v.Field("topping", topping); }

void ToppingCtrl::Start() {
  if (topping && topping->toppingBtn) topping->toppingBtn->onClick.Add(this, [this] { OnClickTopping(); });
}

void ToppingCtrl::OnClickTopping() {
  if (!topping || !topping->toppingSO) return;
  UIManager* ui = UIManager::Instance();
  MakeSeaFoodPanel* kitchen = ui ? ui->Get<MakeSeaFoodPanel>() : nullptr;
  if (!kitchen) return;
  FoodInPlate* plated = kitchen->ToppingInPlate();
  if (plated) plated->gameObject().SetActive(true);
  if (kitchen->DoneToppingBtn()) kitchen->DoneToppingBtn()->gameObject().SetActive(true);
  if (kitchen->toppingSelection) kitchen->toppingSelection->SelectTopping(this);
  // With no plated dish, the done button and the mark have still been updated.
  if (!plated) return;
  // Set before SetData, which takes no argument and so gets the topping from the dish.
  plated->toppingSO = topping->toppingSO;
  plated->SetData();
}
