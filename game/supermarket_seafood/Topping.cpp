/*
 * Lists the topping entry's three references for the field visitor, under their member names.
 */
#include "game/supermarket_seafood/Topping.h"

#include "game/supermarket_seafood/ToppingCtrl.h"

void Topping::Fields(engine::FieldVisitor& v) {
  v.Field("toppingCtrl", toppingCtrl);
  v.Field("toppingSO", toppingSO);
  v.Field("toppingBtn", toppingBtn);
}
