// ICollectEgg: what catching an egg of one kind does to the basket.
#pragma once

class CharacterBasketCtrl;

class ICollectEgg {
 public:
  virtual ~ICollectEgg() = default;
  virtual void OnCollect(CharacterBasketCtrl& characterBasket) = 0;
};
