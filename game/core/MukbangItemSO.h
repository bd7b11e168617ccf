// MukbangItemSO: an eatable dish; SupermarketItemSO: a supermarket product, a dish with a shelf,
// a price and a tool; SupermarketItemListSO: a named list of products.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "engine/media/Sprite.h"
#include "game/core/SoundType.h"

class MukbangItemSO : public engine::Asset {
 public:
  EmotionType Emotion = EmotionType::None;
  SoundType EatSound = SoundType::Non;
  std::vector<engine::Sprite*> Steps;  // bite frames, most eaten first; filled by the catalogue

  void Fields(engine::FieldVisitor& v) {
    v.Field("Emotion", Emotion);
    v.Field("EatSound", EatSound);
    v.Field("Steps", Steps);
  }
};

class SupermarketItemSO : public MukbangItemSO {
 public:
  engine::Sprite* SpoonfulOfFood = nullptr;  // filled by the catalogue
  std::string ShelfName;
  engine::Sprite* Tool = nullptr;
  int Price = 0;
  int BonusPercent = 0;
  float OffsetScaleOnTable = 1.0f;
  engine::OrderedMap<std::string, std::string> m_Prams;  // run-time parameters, never saved

  static constexpr const char* SaleValueParam = "sale_value";  // fraction taken off, invariant text
  static constexpr const char* ItemCombParam = "item_comb";    // the combo list it was sold in
  static constexpr const char* SkinParam = "skin";             // the closed blind box's skin

  void Fields(engine::FieldVisitor& v) {
    MukbangItemSO::Fields(v);
    v.Field("SpoonfulOfFood", SpoonfulOfFood);
    v.Field("ShelfName", ShelfName);
    v.Field("Tool", Tool);
    v.Field("Price", Price);
    v.Field("BonusPercent", BonusPercent);
    v.Field("OffsetScaleOnTable", OffsetScaleOnTable);
  }

  // Sets the parameter, replacing a value already there.
  virtual void AddPram(const std::string& pramName, const std::string& value);
  virtual bool ContainsPram(const std::string& pramName) const;
  virtual bool TryGetPram(const std::string& pramName, std::string& value) const;
  virtual void RemovePram(const std::string& paramName);
  // The value; the empty text when absent.
  virtual std::string GetParam(const std::string& parName) const;
  int CountParam() const { return static_cast<int>(m_Prams.size()); }

  // Price less the "sale_value" fraction of it, the discount cut toward zero in double precision;
  // Price when there is no sale. An unreadable value is logged and counts as no sale.
  int GetPrice() const;
  int GetOriginalPrice() const { return Price; }

  // The whole, uneaten product: the last frame; null without frames.
  engine::Sprite* GetIcon() const { return Steps.empty() ? nullptr : Steps.back(); }
  // The product is shown in its box first: the last frame's name holds "_0".
  bool HasBox() const { return !Steps.empty() && Steps.back() && Steps.back()->name().find("_0") != std::string::npos; }
  // The product has a frame after its last bite: the first frame's name holds "_99".
  bool HasLastFrame() const {
    return !Steps.empty() && Steps.front() && Steps.front()->name().find("_99") != std::string::npos;
  }
};

class SupermarketItemListSO : public engine::Asset {
 public:
  std::vector<SupermarketItemSO*> Items;

  void Fields(engine::FieldVisitor& v) { v.Field("Items", Items); }
  // Whether a product of that asset name is listed.
  bool Contains(const std::string& itemName) const;
};
