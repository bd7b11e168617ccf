// GelatoMukbang: the gelato on the live stream, a cup drawn in stage views, one spoonful per stage.
// A press loads the spoon with the scoops' colours and shows the next stage (the spoonful is on the
// spoon); a release without a bite puts it back; a bite empties the spoon, which pops out a moment
// later. The last spoonful leaves nothing in the cup.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/media/Sprite.h"
#include "game/cooking_live/GelatoDecorItem.h"
#include "game/cooking_live/ItemMukbang.h"
#include "game/core/DecorItemSO.h"

class GelatoMukbang : public ItemMukbang {
  QUIMBEL_COMPONENT(GelatoMukbang, ItemMukbang)
 public:
  static constexpr const char* kSpoon = "Sprites/Items/Tools/spoon";
  static constexpr const char* kScoopPrefix = "ice-";

  std::vector<engine::Ref<GelatoDecorItem>> _steps;  // stage 0, the whole gelato, first
  engine::Ref<engine::Image> _mask;                  // the cup's clip
  float _delayHideTool = 1.0f;                       // how long the emptied spoon stays

  void Fields(engine::FieldVisitor& v) override;

  // Draws the cup, its scoops and topping on every stage view and loads the spoon; the tool is
  // put away. Always true.
  bool Init(const std::vector<DecorItemSO*>& decorItems);
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void Consume() override;
  bool CanDrag() const override;
  void NextToStep(int step);
  void SetIconAtStep(int step);  // only stage [step] shown; none outside the stages

  static engine::Sprite* GetMaskByCup(const std::string& cupName);
  // The spoon of the distinct colours in the order pink, yellow, green ("pink-yellow"); the empty
  // spoon, with a warning, when none of them is there.
  engine::Sprite* GetSpoonOfFood(const std::vector<std::string>& colors) const;
  engine::Sprite* SpoonOfFood() const { return _spoonOfFood; }
  engine::Sprite* Spoon() const { return _spoon; }

 protected:
  void Awake() override;

 private:
  void SetToolSprite(engine::Sprite* sprite);

  engine::Sprite* _spoonOfFood = nullptr;
  engine::Sprite* _spoon = nullptr;
};
