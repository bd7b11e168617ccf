// ItemMukbang: the base of every dish eaten on a live stream. A press shows the eating tool under
// the finger, a drag moves it, a release puts it away; each is told on the event bus ("TouchItem",
// "OnMovedItem", "OnDropItem", the item as payload) so that the eating character can bite
// (Consume) when the tool nears its mouth. onDone runs once when the dish is finished.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/core/SoundType.h"

class ItemMukbang : public engine::Script,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IPointerUpHandler {
  QUIMBEL_COMPONENT(ItemMukbang, engine::Script)
 public:
  static bool& BlockPick();  // while true no item may be picked (run-scoped)

  std::function<void(ItemMukbang*)> onDone;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Image> _tool;
  float _heightOffset = 0.15f;  // fraction of the screen height the tool is held above the finger
  float _scaleTime = 0.1f;      // the tool's pop in and out

  void Fields(engine::FieldVisitor& v) override;

  engine::Image* Icon() const { return _icon.Get(); }
  engine::Image* Tool() const { return _tool.Get(); }
  int CurStep() const { return _curStep; }
  engine::Vector2 Offset() const;  // (0, _heightOffset x the current screen height)

  virtual bool IsDone() const { return _isDone; }
  // Stores the flag; the icon takes touches only while not done. Done: onDone, then HideTool.
  virtual void SetIsDone(bool value);
  virtual EmotionType GetEmotion() const { return EmotionType::None; }
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  virtual void ShowTool();   // activates the tool and pops it in
  virtual void HideTool();   // pops the tool out, back to its rest place, and deactivates it
  virtual void Consume() {}  // one bite
  virtual bool CanPick() const { return !BlockPick(); }
  virtual bool CanDrag() const { return true; }

 protected:
  void MoveToolToFinger();  // the first touch plus Offset, in screen pixels
  void BringAnchorToFront();
  void Publish(const char* topic);
  void PlayEatSound(SoundType type);
  // Stops the item's own tweens, pops the tool out and back in at its rest place on the dish
  // (tool tweens bound to the item's object): the hiding of a tool that always stays shown.
  void PopToolBackToRest();

  int _curStep = 0;
  bool _isDone = false;
};
