// DefineValue: fixed analytics names of the modes and the game's currency.
#pragma once

struct DefineValue {
  static constexpr const char* SupermarketValue = "supermarket";
  static constexpr const char* PartimeJob = "partime_job";
  static constexpr const char* MakeJelly = "make_jelly";
  static constexpr const char* Decor = "decor";
  static constexpr const char* MakeGelato = "make-gelato";
  static constexpr const char* Currency = "coin";  // carried by every earn-virtual-currency event
};
