#include "game/supermarket_seafood/SeafoodMukbang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ObserverTopic.h"

namespace {
void ShowFrame(engine::Image* image, engine::Sprite* sprite) {
  if (!image) return;
  image->SetEnabled(sprite != nullptr);
  image->SetSprite(sprite);
  if (sprite) image->SetNativeSize();
}
}  // namespace

void SeafoodMukbang::Fields(engine::FieldVisitor& v) {
  ItemMukbang::Fields(v);
  v.Field("toppingImg", toppingImg);
}

bool SeafoodMukbang::Init(FishSO* fish, ToppingSO* topping) {
  fishSO_ = fish;
  toppingSO_ = topping;
  _curStep = 0;
  _isDone = false;
  isBlockTouch = false;
  if (!fish || fish->Steps.empty())
    engine::Log::Error("SeafoodMukbang on '{}': the dish has no frames; the first bite finishes it", path());
  if (_tool && fish) {
    _tool->SetSprite(fish->Tool);
    _tool->SetNativeSize();
  }
  SetIconAtStep(0);
  return true;
}

bool SeafoodMukbang::SetDecorItems(ToppingSO* topping) {
  toppingSO_ = topping;
  if (toppingImg) ShowFrame(toppingImg.Get(), topping && !topping->Steps.empty() ? topping->Steps.front() : nullptr);
  return true;
}

void SeafoodMukbang::ReloadItem() {
  if (toppingImg && toppingImg->sprite()) toppingImg->SetNativeSize();
}

void SeafoodMukbang::SetIconAtStep(int step) {
  if (step >= 0 && step < StepCount()) {
    ShowFrame(_icon.Get(), fishSO_->Steps[static_cast<std::size_t>(step)]);
    engine::Sprite* topping = nullptr;
    if (toppingSO_ && step < static_cast<int>(toppingSO_->Steps.size()))
      topping = toppingSO_->Steps[static_cast<std::size_t>(step)];
    ShowFrame(toppingImg.Get(), topping);
    return;
  }
  if (_icon) _icon->SetEnabled(false);
  if (toppingImg) toppingImg->SetEnabled(false);
}

void SeafoodMukbang::NextToStep(int step) {
  if (step < 0) return;
  ReloadItem();
  SetIconAtStep(step);
}

void SeafoodMukbang::OnPointerDown(engine::PointerEventData&) {
  if (IsDone()) return;
  _curStep += 1;
  SetIconAtStep(_curStep);
  ShowTool();
  BringAnchorToFront();
  MoveToolToFinger();
  Publish(ObserverTopic::OnSelectItem);
}

void SeafoodMukbang::OnDrag(engine::PointerEventData&) {
  if (IsDone()) return;
  MoveToolToFinger();
  Publish(ObserverTopic::OnMovedItem);
}

void SeafoodMukbang::OnPointerUp(engine::PointerEventData&) {
  if (IsDone()) return;
  if (_curStep == StepCount()) {
    if (_icon) _icon->SetEnabled(true);
    if (toppingImg) toppingImg->SetEnabled(true);
  }
  if (!isBlockTouch) {
    _curStep -= 1;
    SetIconAtStep(_curStep);
  }
  HideTool();
  isBlockTouch = false;
  Publish(ObserverTopic::OnDropItem);
}

void SeafoodMukbang::Consume() {
  if (IsDone() || isBlockTouch) return;
  isBlockTouch = true;
  PlayEatSound(SoundType::Bite);
  if (_tool) {
    engine::Tweens::Kill(&_tool->gameObject());
    _tool->gameObject().SetActive(false);
  }
  if (_curStep < 0 || _curStep >= StepCount()) SetIsDone(true);
}

void SeafoodMukbang::ShowTool() {
  if (!_tool) return;
  engine::Tweens::Kill(&gameObject());
  _tool->gameObject().SetActive(true);
  _tool->transform().SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(_tool->transform(), 1.0f, _scaleTime).SetTarget(&gameObject());
}

void SeafoodMukbang::HideTool() {
  if (!_tool) return;
  engine::Tweens::Kill(&gameObject());
  engine::Ref<engine::Image> tool = _tool;
  engine::Ref<SeafoodMukbang> self(this);
  const float back = _scaleTime / 2;
  engine::Tweens::Scale(_tool->transform(), 0.0f, _scaleTime).SetTarget(&gameObject()).OnComplete([tool, self, back] {
    if (!tool || !self) return;
    engine::Tweens::Scale(tool->transform(), 1.0f, back).SetTarget(&self->gameObject()).OnComplete([tool] {
      if (!tool) return;
      if (auto* rect = tool->transform().AsRectTransform()) rect->SetAnchoredPosition({0, 0});
      tool->gameObject().SetActive(false);
    });
  });
}
