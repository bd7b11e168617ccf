// SupermarketItemMukbang: one bought product on the supermarket stream's table. A press picks it
// up with its tool (a spoonful, the drink itself, or the product) for the eating character; a
// packaged product is first torn open by a press and release, and a blind-box prize first opened
// by taps on its box. Each bite steps its frames back from whole to eaten; a "_99" leftover stays.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "game/cooking_live/ItemMukbang.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/ToolCase.h"

class BlindBoxItemCtrl;

class SupermarketItemMukbang : public ItemMukbang {
  QUIMBEL_COMPONENT(SupermarketItemMukbang, ItemMukbang)
 public:
  static constexpr const char* kDrinkType = "drink";
  static constexpr const char* kTearSound = "tear";

  float _delayHideTool = 1.0f;
  float _timeOpen = 0.5f;
  engine::Vector2 _maxSize;                            // not read
  engine::Vector2 _minSize;                            // not read
  engine::Ref<engine::SkeletonGraphic> _blindBoxSkel;  // not read
  engine::Ref<engine::GameObject> _blindBoxObj;        // not read
  engine::Ref<BlindBoxItemCtrl> _blindBox;
  engine::Ref<engine::Transform> _iconParent;

  void Fields(engine::FieldVisitor& v) override;

  SupermarketItemSO* Item() const { return _item; }
  ToolCase GetToolCase() const { return _toolCase; }
  bool IsOpen() const { return _isOpen; }
  static ToolCase GetItemCase(const SupermarketItemSO& item);

  // Shows the product whole (in its box or package); true.
  bool Init(SupermarketItemSO* item);
  // Frame `index` on the table at its native size; outside the frames the picture is hidden. A
  // product eaten without a tool is hidden while held (not active).
  void HandleIconAt(int index, bool active);

  EmotionType GetEmotion() const override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void Consume() override;
  bool CanPick() const override;
  bool CanDrag() const override;

 private:
  void OpenItem();
  // The tool's picture for a bite not yet taken (false) or just taken (true).
  void HandleTool(bool eaten);
  void SetTool(engine::Sprite* sprite);
  // The emptied spoon goes (at once, or shrinking); a hold still at the mouth ends with it, so the
  // character takes no bite with nothing shown until the next press brings a new spoonful.
  void PutSpoonAway(bool atOnce);
  engine::Sprite* Frame(int index) const;
  bool IsBlindBoxClosed() const;

  SupermarketItemSO* _item = nullptr;
  bool _isOpen = false;
  bool _held = false;  // pressed with its tool out, not yet released or put away
  ToolCase _toolCase = ToolCase::ToolSpoon;
};
