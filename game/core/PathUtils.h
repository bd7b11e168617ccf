// PathUtils: the resource folders of the item catalogues.
#pragma once

// Each folder ends in a slash because names are appended directly: MukbangItemSO with "cake" gives
// "SO/MukbangItem/cake", and frame 2 of that dish is "Sprites/Items/MukbangItem/cake_2".
struct PathUtils {
  static constexpr const char* DecorItem = "SO/DecorItem/";
  static constexpr const char* DecorIcon = "Sprites/Icons/DecorItem/";
  static constexpr const char* DecorIMG = "Sprites/Items/DecorItem/";
  static constexpr const char* SortOrder = "SO/Sort/";
  static constexpr const char* MukbangItemSO = "SO/MukbangItem/";
  static constexpr const char* MukbangItem = "Sprites/Items/MukbangItem/";
  static constexpr const char* SupermarketItemSO = "SO/SupermarketItem/";
  static constexpr const char* SupermarketItem = "Sprites/Items/SupermarketItem/";
  static constexpr const char* SpoonfulOfFood = "Sprites/Items/Tools/";
};
