// SeafoodMukbang: the cooked seafood dish on the live stream, with its topping drawn frame by
// frame over it (both whole first). A press already shows the next, more eaten frame (the
// portion is on the tool); a bite keeps it, a release without one puts it back. The bite taken
// while the plate shows empty finishes the dish, so n frames take n bites.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/cooking_live/ItemMukbang.h"
#include "game/core/FishSO.h"
#include "game/core/ToppingSO.h"

class SeafoodMukbang : public ItemMukbang {
  QUIMBEL_COMPONENT(SeafoodMukbang, ItemMukbang)
 public:
  engine::Ref<engine::Image> toppingImg;

  void Fields(engine::FieldVisitor& v) override;

  FishSO* fishSO() const { return fishSO_; }
  void SetFishSO(FishSO* fish) { fishSO_ = fish; }
  ToppingSO* GetToppingSO() const { return toppingSO_; }

  bool Init(FishSO* fish, ToppingSO* topping);
  bool SetDecorItems(ToppingSO* topping);  // the topping's first frame
  void ReloadItem();                       // the topping at native size
  EmotionType GetEmotion() const override { return fishSO_ ? fishSO_->Emotion : EmotionType::None; }
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void ShowTool() override;
  void HideTool() override;
  void Consume() override;
  void SetIconAtStep(int step);  // dish and topping frame step, or both hidden past the last
  void NextToStep(int step);

 private:
  int StepCount() const { return fishSO_ ? static_cast<int>(fishSO_->Steps.size()) : 0; }
  bool isBlockTouch = false;  // a bite was taken during this hold
  FishSO* fishSO_ = nullptr;
  ToppingSO* toppingSO_ = nullptr;
};
